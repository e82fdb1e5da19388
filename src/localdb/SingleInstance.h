#pragma once
// The one instance of a class that only its getInstance may make: the class's constructor
// throws unless `constructing()` holds, which is only while `get()` makes the instance. The
// instance lives as long as the application.
#include <QString>

namespace orvalen::localdb {

template <class T>
class SingleInstance {
public:
    static T& get()
    {
        static T* instance = [] {
            constructing() = true;
            T* made = new T();
            constructing() = false;
            return made;
        }();
        return *instance;
    }
    static bool& constructing()
    {
        static bool flag = false;
        return flag;
    }
};

// A named parameter of a statement: ":" and the property's name.
inline QString namedParam(const QString& field) { return QLatin1Char(':') + field; }

} // namespace orvalen::localdb
