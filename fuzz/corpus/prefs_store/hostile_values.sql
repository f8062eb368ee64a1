PRAGMA application_id = 1397442636;
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('COIN', 2, 'lots'), ('GEM', 0, x'00ff'), ('WORLD', 9, NULL), (x'c328', 0, 1), ('LEVEL', 0, 99999999999), ('SIZE_UP', 0, 2.7);
