// Writes its arguments after the first, one "[argument]" per line, into the
// file named by the first: first under a temporary name, then renamed, so
// that a reader sees all of them or none.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string record = argv[1];
    {
        std::ofstream out(record + ".tmp", std::ios::binary);
        for (int i = 2; i < argc; ++i)
            out << '[' << argv[i] << "]\n";
        if (!out)
            return 1;
    }
    return std::rename((record + ".tmp").c_str(), record.c_str()) == 0 ? 0 : 1;
}
