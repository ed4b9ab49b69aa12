// Reads and writes whole buffers and goes on after a signal, so only a real failure ends the
// input or the output.
#include "DescriptorBuffer.h"

#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

// Output waits in m_out until it is full, a sync or the destructor.
DescriptorBuffer::DescriptorBuffer(int fd) : m_fd(fd), m_in(kBufferSize), m_out(kBufferSize) {
    setp(m_out.data(), m_out.data() + m_out.size());
}

DescriptorBuffer::~DescriptorBuffer() {
    sync();
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    // One error, from either direction, ends reading too: m_error serves both.
    if (m_error != 0)
        return traits_type::eof();
    for (;;) {
        const ssize_t n = read(m_fd, m_in.data(), m_in.size());
        if (n > 0) {
            setg(m_in.data(), m_in.data(), m_in.data() + n);
            return traits_type::to_int_type(m_in[0]);
        }
        if (n == 0)
            return traits_type::eof();
        if (errno != EINTR) {
            m_error = errno;
            return traits_type::eof();
        }
    }
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    // Emptying the buffer first gives the sputc below room, so it cannot call overflow again.
    if (!WriteOut())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return WriteOut() ? 0 : -1;
}

bool DescriptorBuffer::WriteOut() {
    const char* from = pbase();
    while (m_error == 0 && from < pptr()) {
        // write may take less than it is offered: if 600 of 1000 bytes go, the next pass offers
        // the remaining 400.
        const ssize_t n = write(m_fd, from, static_cast<std::size_t>(pptr() - from));
        if (n >= 0)
            from += n;
        else if (errno != EINTR)
            m_error = errno;
    }
    // The buffer is emptied even after a failure, so the unsent bytes are dropped and m_error
    // alone tells of them.
    setp(m_out.data(), m_out.data() + m_out.size());
    return m_error == 0;
}
