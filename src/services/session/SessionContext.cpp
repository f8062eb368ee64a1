#include "services/session/SessionContext.h"

namespace {
// The one session of this run of the program; every read and write goes through Current.
SessionContext& Session() {
    static SessionContext session;
    return session;
}
} // namespace

SessionContext& SessionContext::Current() {
    return Session();
}

void SessionContext::Reset() {
    Session() = SessionContext{};
}
