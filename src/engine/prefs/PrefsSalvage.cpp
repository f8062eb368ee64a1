#include "engine/prefs/PrefsSalvage.h"

#include "engine/prefs/DurableQueue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace {

constexpr uint8_t INDEX_INTERIOR = 0x02;
constexpr uint8_t INDEX_LEAF = 0x0A;
// Pages of the file's other tables (the queues kept beside the values): not values, so not lost.
constexpr uint8_t TABLE_INTERIOR = 0x05;
constexpr uint8_t TABLE_LEAF = 0x0D;
constexpr size_t FILE_HEADER = 100;
// A chain longer than this is a loop in damaged links; no saved value is that long.
constexpr int MAX_OVERFLOW_PAGES = 4096;

uint32_t Big32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint16_t Big16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// SQLite's variable-length integer: up to nine bytes, big-endian, seven bits a byte but eight in the ninth.
bool Varint(const uint8_t*& p, const uint8_t* end, uint64_t& out) {
    out = 0;
    for (int i = 0; i < 9; i++) {
        if (p >= end)
            return false;
        uint8_t byte = *p++;
        if (i == 8) {
            out = (out << 8) | byte;
            return true;
        }
        // Example: the bytes 0x81 0x00 give 1, then 1 * 128 + 0 = 128, and the clear top bit of
        // the second byte ends the number.
        out = (out << 7) | (byte & 0x7f);
        if (!(byte & 0x80))
            return true;
    }
    return true;
}

class Pages {
public:
    Pages(std::string_view file, size_t pageSize, size_t reserved)
        : _file(file), _pageSize(pageSize), _usable(pageSize - reserved) {}

    // A partial page at the end is not counted: 2500 bytes at 1024 a page are 2 pages. That lets
    // `Page` hand out pointers with a whole page behind them.
    size_t Count() const { return _file.size() / _pageSize; }
    const uint8_t* Page(uint32_t number) const {
        if (number == 0 || number > Count())
            return nullptr;
        return reinterpret_cast<const uint8_t*>(_file.data()) + (number - 1) * _pageSize;
    }
    size_t Usable() const { return _usable; }

    // The payload of one cell: its local part and, for a long value, the chain of overflow pages. A
    // table's leaf keeps more of a payload on the page than an index does.
    bool Payload(const uint8_t* local, const uint8_t* pageEnd, uint64_t size, std::string& out,
                 std::set<uint32_t>& overflow, bool tableLeaf = false) const {
        size_t usable = _usable;
        size_t maxLocal = tableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
        size_t minLocal = (usable - 12) * 32 / 255 - 23;
        size_t here = size;
        if (size > maxLocal) {
            size_t k = minLocal + (size - minLocal) % (usable - 4);
            here = k <= maxLocal ? k : minLocal;
        }
        if (local + here > pageEnd || (here < size && local + here + 4 > pageEnd))
            return false;
        out.assign(reinterpret_cast<const char*>(local), here);
        if (here == size)
            return true;
        uint32_t next = Big32(local + here);
        for (int hops = 0; out.size() < size; hops++) {
            const uint8_t* page = Page(next);
            if (!page || hops > MAX_OVERFLOW_PAGES || !overflow.insert(next).second)
                return false;
            size_t take = std::min<size_t>(usable - 4, size - out.size());
            out.append(reinterpret_cast<const char*>(page + 4), take);
            next = Big32(page);
        }
        return true;
    }

private:
    std::string_view _file;
    size_t _pageSize;
    size_t _usable;
};

// A value of the record body by its serial type; false for a type that cannot be in a store row.
struct Field {
    // `text` points into the record and is valid only as long as the record's bytes are.
    uint64_t serial = 0;
    int64_t integer = 0;
    double real = 0.0;
    std::string_view text;
};

bool ReadField(uint64_t serial, const uint8_t*& p, const uint8_t* end, Field& out) {
    out.serial = serial;
    // Indexed by serial type: types 5 and 6 take 6 and 8 bytes, not 5 and 6.
    static constexpr int INT_SIZES[] = {0, 1, 2, 3, 4, 6, 8};
    if (serial >= 1 && serial <= 6) {
        int size = INT_SIZES[serial];
        if (p + size > end)
            return false;
        // Starting from all ones extends the sign: the two bytes FF FE become -2.
        uint64_t value = (p[0] & 0x80) ? ~uint64_t{0} : 0;
        for (int i = 0; i < size; i++)
            value = (value << 8) | p[i];
        out.integer = static_cast<int64_t>(value);
        p += size;
        return true;
    }
    if (serial == 7) {
        if (p + 8 > end)
            return false;
        uint64_t bits = 0;
        for (int i = 0; i < 8; i++)
            bits = (bits << 8) | p[i];
        std::memcpy(&out.real, &bits, sizeof bits);
        p += 8;
        return true;
    }
    // NULL and the constants 0 and 1 are told by the serial type alone and take no bytes from the
    // body.
    if (serial == 0 || serial == 8 || serial == 9) {
        out.integer = serial == 9 ? 1 : 0;
        return true;
    }
    if (serial >= 13 && serial % 2 == 1) {
        // Odd types from 13 up are text: type 19 means (19 - 13) / 2 = 3 bytes.
        uint64_t size = (serial - 13) / 2;
        if (size > static_cast<uint64_t>(end - p))
            return false;
        out.text = std::string_view(reinterpret_cast<const char*>(p), size);
        p += size;
        return true;
    }
    return false; // blobs and the reserved types 10 and 11 are never written by the store
}

// Whether `text` is UTF-8 without control characters: none below 0x20 and, when `printable`, neither
// DEL nor the C1 controls.
bool IsCleanText(std::string_view text, bool printable) {
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || (printable && c == 0x7f))
                return false;
            i++;
            continue;
        }
        size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        uint32_t point = c & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; k++) {
            auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 halves and points past Unicode are no text.
        static constexpr uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < SMALLEST[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF ||
            (printable && point >= 0x80 && point < 0xA0))
            return false;
        i += length;
    }
    return true;
}

// A key the game could have written: UTF-8 text of printable characters, within the longest key it
// makes. Damaged pages can still parse as rows, with keys of any bytes.
bool IsStoreKey(std::string_view key) {
    return !key.empty() && key.size() <= MAX_SALVAGED_KEY_BYTES && IsCleanText(key, true);
}

bool IsText(const Field& field) {
    return field.serial >= 13 && field.serial % 2 == 1;
}

bool IsInteger(uint64_t serial) {
    return (serial >= 1 && serial <= 6) || serial == 8 || serial == 9;
}

// A record of exactly `count` fields: its header of serial types, then their values, to its end.
template <size_t count> bool ReadRecord(std::string_view record, Field (&fields)[count]) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(record.data());
    const uint8_t* end = p + record.size();
    const uint8_t* start = p;
    uint64_t headerSize = 0;
    if (!Varint(p, end, headerSize) || headerSize > record.size())
        return false;
    const uint8_t* headerEnd = start + headerSize;
    uint64_t serials[count];
    for (uint64_t& serial : serials)
        if (p >= headerEnd || !Varint(p, headerEnd, serial))
            return false;
    if (p != headerEnd)
        return false;
    for (size_t i = 0; i < count; i++)
        if (!ReadField(serials[i], p, end, fields[i]))
            return false;
    return p == end;
}

// A record of the values table: (key text, type 0..2, value of that type).
bool ParseRow(std::string_view record, SalvagedRow& row) {
    Field fields[3];
    if (!ReadRecord(record, fields))
        return false;
    const Field &key = fields[0], &type = fields[1], &value = fields[2];
    if (!IsText(key) || !IsStoreKey(key.text) || !IsInteger(type.serial) || type.integer < 0 || type.integer > 2)
        return false;
    row.key = std::string(key.text);
    row.type = static_cast<int>(type.integer);
    switch (row.type) {
    case 0:
        if (!IsInteger(value.serial))
            return false;
        row.integer = value.integer;
        return true;
    case 1:
        if (value.serial == 0) {
            row.isNull = true;
            return true;
        }
        if (value.serial == 7) {
            row.real = value.real;
            return true;
        }
        if (IsInteger(value.serial)) {
            row.real = static_cast<double>(value.integer);
            return true;
        }
        return false;
    default:
        if (!IsText(value))
            return false;
        row.text = std::string(value.text);
        return true;
    }
}

struct PageScan {
    bool indexPage = false;
    bool otherTable = false;
    int cells = 0;
    int good = 0;
};

PageScan ScanPage(const Pages& pages, uint32_t number, std::map<std::string, SalvagedRow>& rows,
                  std::set<uint32_t>& overflow) {
    PageScan scan;
    const uint8_t* page = pages.Page(number);
    size_t offset = number == 1 ? FILE_HEADER : 0;
    const uint8_t* end = page + pages.Usable();
    const uint8_t* header = page + offset;
    uint8_t kind = header[0];
    scan.otherTable = kind == TABLE_LEAF || kind == TABLE_INTERIOR;
    if (kind != INDEX_LEAF && kind != INDEX_INTERIOR)
        return scan;
    size_t headerSize = kind == INDEX_LEAF ? 8 : 12;
    int cells = Big16(header + 3);
    if (offset + headerSize + 2 * static_cast<size_t>(cells) > pages.Usable())
        return scan;
    scan.indexPage = true;
    scan.cells = cells;
    for (int i = 0; i < cells; i++) {
        size_t at = Big16(header + headerSize + 2 * i);
        if (at < offset + headerSize + 2 * static_cast<size_t>(cells) || at >= pages.Usable())
            continue;
        const uint8_t* cell = page + at;
        if (kind == INDEX_INTERIOR)
            cell += 4;
        uint64_t size = 0;
        std::string payload;
        SalvagedRow row;
        if (cell >= end || !Varint(cell, end, size) || size > (1u << 30) ||
            !pages.Payload(cell, end, size, payload, overflow) || !ParseRow(payload, row))
            continue;
        scan.good++;
        rows.try_emplace(row.key, std::move(row));
    }
    return scan;
}

// What a walk down a table's tree met.
struct TableWalk {
    int leaves = 0;      // leaf pages read
    int cells = 0;       // cells on them that could be read
    int badCells = 0;    // cells on them that could not
    int unreadPages = 0; // pages the tree leads to that are no pages of a table
};

// Calls visit(rowid, payload) for each cell of the table whose tree starts at page `root`; a cell that
// cannot be read, or that visit refuses, counts as bad. A page met twice (a loop in damaged links)
// is not followed again.
template <class Visit>
TableWalk WalkTable(const Pages& pages, uint32_t root, std::set<uint32_t>& overflow, Visit visit) {
    TableWalk walk;
    std::set<uint32_t> seen;
    std::vector<uint32_t> waiting{root};
    while (!waiting.empty()) {
        uint32_t number = waiting.back();
        waiting.pop_back();
        const uint8_t* page = pages.Page(number);
        if (page && !seen.insert(number).second)
            continue;
        size_t offset = number == 1 ? FILE_HEADER : 0;
        const uint8_t* end = page ? page + pages.Usable() : nullptr;
        const uint8_t* header = page ? page + offset : nullptr;
        uint8_t kind = page ? header[0] : 0;
        size_t headerSize = kind == TABLE_LEAF ? 8 : 12;
        int cells = page ? Big16(header + 3) : 0;
        size_t pointersEnd = offset + headerSize + 2 * static_cast<size_t>(cells);
        if ((kind != TABLE_LEAF && kind != TABLE_INTERIOR) || pointersEnd > pages.Usable()) {
            walk.unreadPages++;
            continue;
        }
        if (kind == TABLE_INTERIOR)
            waiting.push_back(Big32(header + 8));
        else
            walk.leaves++;
        for (int i = 0; i < cells; i++) {
            size_t at = Big16(header + headerSize + 2 * i);
            const uint8_t* cell = page + at;
            if (kind == TABLE_INTERIOR) {
                if (at >= pointersEnd && at + 4 <= pages.Usable())
                    waiting.push_back(Big32(cell));
                continue;
            }
            uint64_t size = 0, rowid = 0;
            std::string payload;
            if (at < pointersEnd || at >= pages.Usable() || !Varint(cell, end, size) || !Varint(cell, end, rowid) ||
                size > (1u << 30) || !pages.Payload(cell, end, size, payload, overflow, true) ||
                !visit(static_cast<int64_t>(rowid), payload))
                walk.badCells++;
            else
                walk.cells++;
        }
    }
    return walk;
}

// A table name the game gives a queue, so that one read from damaged bytes can go back into SQL.
bool IsQueueName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && !std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The queues the file's list of tables names, each with the page its tree starts at.
std::vector<std::pair<std::string, uint32_t>> QueueTables(const Pages& pages, std::set<uint32_t>& overflow) {
    std::vector<std::pair<std::string, uint32_t>> queues;
    WalkTable(pages, 1, overflow, [&](int64_t, std::string_view record) {
        Field fields[5]; // type, name, table, root page, the statement that made it
        if (!ReadRecord(record, fields))
            return false;
        const Field &type = fields[0], &name = fields[1], &root = fields[3], &sql = fields[4];
        if (IsText(type) && type.text == "table" && IsText(name) && IsQueueName(name.text) && IsInteger(root.serial) &&
            root.integer > 1 && IsText(sql) && sql.text == DurableQueue::Schema(name.text))
            queues.emplace_back(std::string(name.text), static_cast<uint32_t>(root.integer));
        return true;
    });
    return queues;
}

// The waiting items of each queue: records of (the sequence number, kept as the row's id, and the text).
// A page of the tree that cannot be read is judged to have held the mean of the leaves that could.
void SalvageItems(const Pages& pages, std::set<uint32_t>& overflow, SalvageResult& result) {
    for (const auto& [name, root] : QueueTables(pages, overflow)) {
        const auto& table = name; // clang 14 cannot capture a structured binding in the lambda
        std::set<int64_t> seqs;
        TableWalk walk = WalkTable(pages, root, overflow, [&](int64_t seq, std::string_view record) {
            Field fields[2];
            if (!ReadRecord(record, fields) || fields[0].serial != 0 || !IsText(fields[1]) || seq <= 0 ||
                fields[1].text.size() > MAX_SALVAGED_ITEM_BYTES || !IsCleanText(fields[1].text, false))
                return false;
            if (seqs.insert(seq).second)
                result.items.push_back({table, seq, std::string(fields[1].text)});
            return true;
        });
        result.itemsLost += walk.badCells;
        if (walk.unreadPages > 0 && walk.leaves > 0) {
            result.itemsLost += static_cast<int>(
                std::lround(static_cast<double>(walk.unreadPages) * (walk.cells + walk.badCells) / walk.leaves));
            result.itemsLostEstimated = true;
        }
    }
}

bool AllZero(const uint8_t* page, size_t size) {
    for (size_t i = 0; i < size; i++)
        if (page[i])
            return false;
    return true;
}

// The pages of the free list, when the header still names them; they hold nothing of value.
std::set<uint32_t> FreePages(const Pages& pages) {
    std::set<uint32_t> free;
    const uint8_t* first = pages.Page(1);
    if (!first)
        return free;
    uint32_t trunk = Big32(first + 32);
    // A trunk page holds the next trunk, a leaf count and the leaf numbers. The insert fails on a
    // trunk already seen, so a looping list ends.
    while (trunk && pages.Page(trunk) && free.insert(trunk).second) {
        const uint8_t* page = pages.Page(trunk);
        uint32_t leaves = Big32(page + 4);
        // The count may be damaged, so the walk also stops at the end of the page.
        for (uint32_t i = 0; i < leaves && 8 + 4 * static_cast<size_t>(i) + 4 <= pages.Usable(); i++)
            free.insert(Big32(page + 8 + 4 * i));
        trunk = Big32(page);
    }
    return free;
}

SalvageResult SalvageWith(std::string_view file, size_t pageSize, size_t reserved) {
    SalvageResult result;
    Pages pages(file, pageSize, reserved);
    std::map<std::string, SalvagedRow> rows;
    std::set<uint32_t> overflow;
    std::vector<uint32_t> unread;
    int leafPages = 0, leafRows = 0;
    for (uint32_t number = 1; number <= pages.Count(); number++) {
        PageScan scan = ScanPage(pages, number, rows, overflow);
        if (!scan.indexPage) {
            if (!scan.otherTable)
                unread.push_back(number);
            continue;
        }
        result.lost += scan.cells - scan.good;
        leafPages++;
        leafRows += scan.good;
    }
    SalvageItems(pages, overflow, result);
    std::set<uint32_t> free = FreePages(pages);
    int unreadPages = 0;
    // Pages the header counts but the file no longer has (it was cut short) are lost too.
    if (const uint8_t* first = pages.Page(1); first && std::memcmp(first, "SQLite format 3", 16) == 0) {
        uint32_t counted = Big32(first + 28);
        if (counted > pages.Count() && counted - pages.Count() < (1u << 24))
            unreadPages += static_cast<int>(counted - pages.Count());
    }
    for (uint32_t number : unread)
        if (number != 1 && !overflow.count(number) && !free.count(number) && !AllZero(pages.Page(number), pageSize))
            unreadPages++;
    if (leafPages > 0 && unreadPages > 0) {
        result.lost += static_cast<int>(std::lround(static_cast<double>(unreadPages) * leafRows / leafPages));
        result.lostEstimated = true;
    }
    for (auto& [key, row] : rows)
        result.rows.push_back(std::move(row));
    return result;
}

} // namespace

SalvageResult SalvagePrefsPages(std::string_view file) {
    // The header gives the page size; when it is damaged, every size SQLite allows is tried.
    size_t named = 0, reserved = 0;
    if (file.size() >= FILE_HEADER && std::memcmp(file.data(), "SQLite format 3", 16) == 0) {
        const uint8_t* header = reinterpret_cast<const uint8_t*>(file.data());
        named = Big16(header + 16) == 1 ? 65536 : Big16(header + 16);
        reserved = header[20];
        if (named < 512 || named > 65536 || (named & (named - 1)) || reserved > 255 || named - reserved < 480)
            named = 0, reserved = 0;
    }
    if (named)
        return SalvageWith(file, named, reserved);
    SalvageResult best;
    for (size_t size = 512; size <= 65536; size *= 2) {
        SalvageResult tried = SalvageWith(file, size, 0);
        if (tried.rows.size() + tried.items.size() > best.rows.size() + best.items.size())
            best = std::move(tried);
    }
    return best;
}
