/*
 * Runs the program through vcl::runProgram: the callback sets title and form before entering
 * run().
 */
#include "UnidadMenuPrincipal.h"
#include "vcl/Application.h"

int main(int /*argc*/, char* argv[])
{
    return vcl::runProgram(argv, [](vcl::TApplication& application) {
        application.setTitle("Quorvelt");
        application.createForm(formMenuPrincipal);
        application.run();
    });
}
