// A stream buffer straight on a file descriptor that remembers why a read or a write failed.
#pragma once

#include <streambuf>
#include <vector>

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first read or write that failed; 0 while none has. A failed read ends
    // the input as its end would, and a failed write fails every later one.
    int Error() const { return m_error; }

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool WriteOut();

    int m_fd;
    int m_error = 0;
    std::vector<char> m_in;
    std::vector<char> m_out;
};
