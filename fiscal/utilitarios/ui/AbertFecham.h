#pragma once

#include "fiscal/utilitarios/TermosLivros.h"
#include "shell/ui/FrmBasico.h"

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace shell {
class EditorData;
}

namespace fiscal {

// "Termo de Abertura e Fechamento": the opening or closing term of the branch's fuel book, printed on
// its page; the book's number is stored once the term was printed or saved.
class TFrmAbertFecham : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFrmAbertFecham(QWidget *parent = nullptr);

    QGroupBox *GrupoTermo = nullptr;
    QButtonGroup *RGTermo = nullptr;
    QLineEdit *EdtNumOrd = nullptr, *EdtNumFolha = nullptr, *EdtDistribuidora = nullptr;
    shell::EditorData *EdtDataEmissao = nullptr;
    QPushButton *BtLista = nullptr, *BitBtn2 = nullptr, *btSair = nullptr;

    // Keeps the connection, today's date and the next book's number.
    void PInicializa(db::Conexao &conexao);
    Termo termo() const;
    void RGTermoClick();
    bool FValidaNumOrdem();
    bool FValidaDataEmissao();
    bool FValidaNumFolhas();
    bool FValidaDistribuidora();
    void PLimpaTermo();
    // "&Imprimir"; true when the term was printed (or saved) and its number stored.
    bool BtListaClick();

    // Where the page goes: the destination the clerk picks (preview, printer or PDF); true when the page
    // was printed or saved, false when cancelled. Tests replace it.
    using ImprimeTermo = std::function<bool(QWidget *pai, const RegistroTermo &registro)>;
    static ImprimeTermo &imprimeTermo();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    db::Conexao *m_conexao = nullptr;
};

} // namespace fiscal
