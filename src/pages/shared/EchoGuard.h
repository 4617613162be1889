#pragma once

// Scoped echo guard of a page: while it lives, the page's control slots stay
// silent, so widgets written from the model or the graph send nothing back.
// The flag means "sending is allowed": cleared on entry, and on every way out
// (early returns included) put back to what it was, so scopes may nest.
class EchoGuard
{
public:
    explicit EchoGuard(bool &sendAllowed) : m_flag(sendAllowed), m_previous(sendAllowed)
    {
        m_flag = false;
    }
    ~EchoGuard() { m_flag = m_previous; }

    EchoGuard(const EchoGuard &) = delete;
    EchoGuard &operator=(const EchoGuard &) = delete;

private:
    bool &m_flag;
    const bool m_previous;
};
