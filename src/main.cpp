#include "app/KivosetApplication.h"

int main(int argc, char** argv)
{
    return KivosetApplication::run(argc, argv);
}
