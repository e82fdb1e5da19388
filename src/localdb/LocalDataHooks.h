#pragma once
// Connects the local data to the layers below that ask for it through hooks: the language
// header of every remote call from the application globals, the interface-server address
// lookup from the settings store and the system options, the synchronisation's remote
// source, the configuration's server-address database, the login's device id and the rights
// checks' queries on the cache. Start-up calls install() once; calling it again changes nothing.
namespace orvalen::localdb {

class LocalDataHooks {
public:
    LocalDataHooks() = delete;
    static void install();
};

} // namespace orvalen::localdb
