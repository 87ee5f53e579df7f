#pragma once

#include <QLibrary>

// Looks up one function of a library opened at run time.
template <typename Function>
bool resolveFunction(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}
