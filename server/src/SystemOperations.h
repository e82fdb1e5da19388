#pragma once
// Queries, code records and authorisations: getDataBySql (recognised forms only),
// getCodeDetailHistory, updateCode, saveLogAndAuthorization.
namespace catering {

class OperationDispatcher;
struct ServerContext;

class SystemOperations {
public:
    static void install(OperationDispatcher& dispatcher, ServerContext& ctx);
};

} // namespace catering
