#pragma once

#include "clients/FichaCadastral.h"
#include "shell/cadastro/Modos.h"
#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <map>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

// "Ficha Cadastral": the credit application typed page by page, searched by client code or name,
// checked on Ok, saved with its client (clientes::PGravaFicha) and printed.
namespace clientes {

class TFFichaCadastral : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // Without a connection the form works on the main window's.
    explicit TFFichaCadastral(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    // What the client form calls (the link the client form opens).
    void PLimpaCampos();
    void PMostraFicha(const QString &cgcCpf, const QString &codCliente);
    void PNovaFicha(const QString &codCliente, const QString &nome, const QString &cgcCpf);

    void PExecutaOpcao(shell::ModoTela modo);
    void PModoInicial();
    void btOkClick();
    void BtIniciaPesqClick();

    // The editor of a column (nullptr for an unknown one).
    QWidget *campo(const QString &coluna) const;
    shell::ModoTela modo() const { return m_modo; }

    QTabWidget *PcPrincipal = nullptr, *PcCliente = nullptr, *PcDevedor = nullptr;
    QLineEdit *CodCliente = nullptr, *PesqCliente = nullptr, *EdtPesq = nullptr;
    // The one-letter fields of the document kind and the civil status.
    QLineEdit *EdTipoDoc = nullptr, *EdCivil = nullptr;
    QTableWidget *GridPesquisar = nullptr;
    QWidget *PnPesq = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *Pesquisar = nullptr, *btOk = nullptr,
                *btCancel = nullptr, *btnImprimiFicha = nullptr, *BtSair = nullptr, *ProxPasso = nullptr,
                *AntPasso = nullptr, *Voltar = nullptr;
    QLabel *BarraStatus = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;

private:
    FichaModelo modelo() const;
    void mostraFicha(const FichaModelo &f);
    void habilita(bool sim);
    void aplicaNivel();
    void mostraPagina(int pagina, int folha);
    void passo(int sentido);
    void layoutPesquisa(bool pesquisa);
    bool pesquisaCodigo();
    void escolheDaPesquisa();
    void imprime(bool perguntar);
    void carregaCidades(const QString &colunaCidade, const QString &uf);
    // The address state left with Enter while its city is empty: false when it stops the move.
    bool verificaEstado(QLineEdit *estado);
    // Enter out of a letter field: true when it chose the item or opened the list.
    bool saiDaLetra(QLineEdit *letra);
    // Tab in the residential state and city: true when it moved the focus or opened the list.
    bool FTeclaTab(QWidget *w);

    std::map<QString, QWidget *> m_campos;
    shell::ModoTela m_modo = shell::ModoTela::Nenhum;
    QString m_nivel = QStringLiteral("0");
    std::optional<FichaModelo> m_carregada;
    std::vector<FichaModelo> m_pesquisa;
    ParametrosFicha m_parametros;
    QWidget *m_normal = nullptr;
    bool m_espelhando = false;
    QString m_mascaraTelefone;
};

} // namespace clientes
