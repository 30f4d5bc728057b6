// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the batch benchmark: a program that does no more than any
// line-by-line filter must do. It reads standard input line by line as
// kavmelo-cli batch does and writes, for every line, an answer of BYTES
// bytes (the newline included), in large blocks:
//   kavmelo-bench-line-floor BYTES
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    const long bytes = argc == 2 ? std::atol(argv[1]) : 0;
    if (bytes < 1) {
        std::fputs("usage: kavmelo-bench-line-floor BYTES\n", stderr);
        return 2;
    }
    std::string answer(std::size_t(bytes - 1), 'x');
    answer += '\n';
    char *line = nullptr;
    std::size_t capacity = 0;
    while (getline(&line, &capacity, stdin) > 0)
        std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::free(line);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
