#pragma once

// Scoped echo guard of a page: while it lives, the page's control slots stay
// silent, so widgets written from the model or the graph send nothing back.
// Clears the flag on entry and sets it again on every way out, early returns
// included. Loaders of one page do not nest.
class EchoGuard
{
public:
    explicit EchoGuard(bool &flag) : m_flag(flag) { m_flag = false; }
    ~EchoGuard() { m_flag = true; }

    EchoGuard(const EchoGuard &) = delete;
    EchoGuard &operator=(const EchoGuard &) = delete;

private:
    bool &m_flag;
};
