/*
 * Program entry: hands the arguments to sys_main and exits with its result.
 */
#include "system/kezMainLoop.h"

int main(int argc, char** argv)
{
    return sys_main(argc, argv);
}
