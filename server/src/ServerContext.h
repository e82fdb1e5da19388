#pragma once
// The parts of the server every operation may use; owned by CateringServer.
namespace catering {

class ServerDatabase;
class Organisation;
class CodeTables;
class BillBook;
class Rights;
class SessionRegistry;
class LoginCenter;
class FaultInjector;
class PasswordHasher;

struct ServerContext {
    ServerDatabase& db;
    Organisation& org;
    CodeTables& codes;
    BillBook& bills;
    Rights& rights;
    SessionRegistry& sessions;
    LoginCenter& login;
    FaultInjector& faults;
    const PasswordHasher& hasher;
};

} // namespace catering
