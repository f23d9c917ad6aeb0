#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace compras {

// The IPI block of the "Livros Fiscais" page: the entry's accounting value less the IPI base, the IPI,
// the exempt and the other amounts must come to zero ("Este valor deve ser zero !").
class BlocoIpiLivros : public QWidget
{
public:
    explicit BlocoIpiLivros(QWidget *pai = nullptr);
    // Shows or hides the whole block (an operation that keeps no IPI book hides it); always true.
    bool FCampoIPIVisiveis(bool visivel);

    QLineEdit *ValorContabilIPI = nullptr, *BaseIPIFichaLivros = nullptr, *IPIFichaLivros = nullptr,
              *IsentoIPI = nullptr, *OutrasIPI = nullptr, *ValorFinalIPI = nullptr;

private:
    void totaliza();
};

} // namespace compras
