// A page that lands on the final notice with an identified map the final search cannot use,
// so that the suite's click on Next reaches the internal-error stop: no input of a player
// gets the wizard there.
#include "platform/application.h"
#include "wizard/main_window.h"

int main(int argc, char* argv[]) {
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(wizard::Form1);
    wizard::Form1->Edit1->SetText("012345");
    wizard::Form1->Edit2->SetText("112345");
    wizard::Form1->SpinEdit1->SetValue(3);
    wizard::Form1->ShowFinalNoticePage();
    wizard::Form1->State.ButtonOp = {0, 1, 1, 1, 1, 1, 1};
    Application.Run();
    return 0;
}
