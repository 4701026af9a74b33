#include "number_locale.h"

#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

namespace {

// One of the user's own number symbols; empty when the system gives none.
std::string UserSymbol(LCTYPE type)
{
    wchar_t text[16] = {};
    const int n = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, static_cast<int>(std::size(text)));
    return n > 1 ? win32::Utf8(std::wstring_view(text, static_cast<std::size_t>(n - 1))) : std::string();
}

} // namespace

UserNumberLocale UserNumberLocaleOfThisRun()
{
    // The user sets the symbols one by one in the regional settings; they
    // apply whatever the locale's name would say.
    UserNumberLocale user;
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int n = ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    user.name = n > 1 ? win32::Utf8(std::wstring_view(name, static_cast<std::size_t>(n - 1))) : "C";
    user.decimal = UserSymbol(LOCALE_SDECIMAL);
    if (!user.decimal.empty())
        user.group = UserSymbol(LOCALE_STHOUSAND);
    return user;
}

} // namespace vex::platform
