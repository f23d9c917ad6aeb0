#pragma once

#include "purchases/entrada/LivrosFiscais.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace compras {

class BlocoIpiLivros;

// The "Livros Fiscais" page's ICMS book beside the IPI block, and "Confir&ma": the entry is finalised when
// the clerk confirms books that come to zero. Enter moves to the next amount; "&Cancelar" (Esc) goes back to
// the items without finalising.
class PaginaLivrosFiscais : public QWidget
{
public:
    // Put on `pagina` (the tab "FichaLivrosFiscais"), taking the IPI block already there beside the ICMS one.
    explicit PaginaLivrosFiscais(QWidget *pagina);

    void mostra(const LivrosEntrada &l);
    LivrosEntrada le() const;

    QLineEdit *ValorContabil = nullptr, *BaseIcmFichaLivros = nullptr, *IsentoIcm = nullptr,
              *OutrasIcm = nullptr, *ValorFinal = nullptr;
    QPushButton *BtConfirmaLivro = nullptr, *BtCancelaLivro = nullptr;
    BlocoIpiLivros *ipi = nullptr;
    std::function<void()> aoConfirmar, aoCancelar;

private:
    void totaliza();
    bool m_livroIpi = true;
};

} // namespace compras
