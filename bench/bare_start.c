/* The least a program can do: start, print a line and end. The reference for the start of
   quillery-cli (bench/find_vs_grep.sh), linked only to the C library. */
#include <stdio.h>

int main(void) {
    puts("bare_start 1");
    return 0;
}
