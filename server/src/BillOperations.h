#pragma once
// The ordering road: table map, opening bills, held and sent lines, returns, recomputing, the
// day's sales limits.
namespace catering {

class OperationDispatcher;
struct ServerContext;

class BillOperations {
public:
    static void install(OperationDispatcher& dispatcher, ServerContext& ctx);
};

} // namespace catering
