#pragma once
// Capital and small Russian letters, for the texts a voice is given: the
// game's texts hold no other letters that change case.

namespace quorlendix {

constexpr bool IsCapitalLetter(char16_t c)
{
    return (c >= u'А' && c <= u'Я') || c == u'Ё';
}

constexpr bool IsSmallLetter(char16_t c)
{
    return (c >= u'а' && c <= u'я') || c == u'ё';
}

constexpr char16_t SmallLetter(char16_t c)
{
    if (c == u'Ё') {
        return u'ё';
    }
    return IsCapitalLetter(c) ? static_cast<char16_t>(c - u'А' + u'а') : c;
}

constexpr char16_t CapitalLetter(char16_t c)
{
    if (c == u'ё') {
        return u'Ё';
    }
    return IsSmallLetter(c) ? static_cast<char16_t>(c - u'а' + u'А') : c;
}

}  // namespace quorlendix
