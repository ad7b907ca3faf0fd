/*
 * Writes the sample image to the path given; a wrong call returns 2 and an exception 1. The image
 * is complete before WriteFile starts.
 */
#include <cstdio>
#include <exception>

#include "base/files.h"
#include "sample_image.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: make_sample IMAGE\n", stderr);
        return 2;
    }
    try {
        telvo::WriteFile(QString::fromLocal8Bit(argv[1]), telvo::sample::MakeSampleImage().File());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample: %s\n", error.what());
        return 1;
    }
    return 0;
}
