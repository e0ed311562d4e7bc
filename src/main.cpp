// The orbisk program.
#include "shell/Main.h"

int main(int argc, char** argv)
{
    return Main(argc, argv);
}
