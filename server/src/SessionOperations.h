#pragma once
// The application login and the session: loginAppById, resetSession, the cashier shift, the
// outlets and the workstation description.
namespace catering {

class OperationDispatcher;
struct ServerContext;

class SessionOperations {
public:
    static void install(OperationDispatcher& dispatcher, ServerContext& ctx);
};

} // namespace catering
