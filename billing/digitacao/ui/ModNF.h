#pragma once

#include "billing/digitacao/ConfiguracaoNF.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace shell {
class TecladoDialogo;
}

namespace faturamento {

// "Nota Fiscal": the invoice numbers of the branch and the billing settings of the order/NF entry.
// One instance at a time, shown without blocking the entry and freed on close; every opening reloads.
class TFModNF : public QDialog
{
    Q_OBJECT
public:
    // `conexaoNf`: the remote NF database when the entry has it connected, else the main connection.
    TFModNF(db::Conexao &conexao, db::Conexao &conexaoNf, shell::Sessao sessao, QWidget *parent = nullptr);
    ~TFModNF() override;

    // "Confi&gurar": creates the one instance when none exists and shows it.
    static TFModNF *abre(db::Conexao &conexao, db::Conexao &conexaoNf, const shell::Sessao &sessao,
                         QWidget *parent = nullptr);
    static TFModNF *instancia();

    // A number outside the window of 5: the supervisor release (a manager's user and password,
    // written to MOVLOG). Tests put a fake here.
    static std::function<bool(QWidget *parent)> &liberaNumeroInstalado();
    // "Pra&zos que não geram boletos": the terms without boleto ("Não gerar boletos para"), given by the
    // boletos area; none installed leaves the button disabled.
    static std::function<void(QWidget *parent, db::Conexao &conexao)> &prazosSemBoletoInstalado();

    bool ENumerNfExit();
    bool EdServicoExit();
    bool ENumerNFDExit();
    bool FValidaEmpresa();
    void BtOkClick();
    void BtPermissoesClick();
    void BtPrazosClick();

    const ConfiguracaoNF &configuracao() const { return m_c; }

    QTabWidget *Paginas = nullptr;
    QLineEdit *ENumerNf = nullptr, *EdServico = nullptr, *ENumerNFD = nullptr;
    QLabel *LbNumerNFD = nullptr;
    QLineEdit *CodEmpresa = nullptr;
    QComboBox *MostraEmpresa = nullptr;
    QComboBox *CalcBaseICMSImportacao = nullptr;
    QLabel *LbCalcBaseICMSImportacao = nullptr;
    QPlainTextEdit *MemoMsgNFST = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr, *BtPermissoes = nullptr, *BtPrazos = nullptr;

    QCheckBox *marca(const QString &nome) const;
    QLineEdit *campo(const QString &nome) const;
    QRadioButton *radio(const QString &nome, int item) const;

private:
    void constroi();
    void mostra();
    void le();
    bool confereNumero(QLineEdit *campo, std::int64_t aoAbrir, std::int64_t &aceito,
                       std::optional<std::int64_t> &liberado, const QString &serie,
                       const QString &msgInvalido, bool janela, bool esvaziaInvalido);
    bool liberaNumero();
    void avisa(const QString &texto);
    void informa(const QString &texto);

    db::Conexao &m_conexao;
    db::Conexao &m_conexaoNf;
    shell::Sessao m_sessao;
    ConfiguracaoNF m_c;
    shell::TecladoDialogo *m_teclado = nullptr;
    bool m_criando = true;

    std::map<QString, QCheckBox *> m_marcas;
    std::map<QString, QLineEdit *> m_campos;
    std::map<QString, std::vector<QRadioButton *>> m_radios;

    // The window is measured from the numbers loaded at opening; the field takes back the last accepted.
    std::int64_t m_aoAbrirNf = 0, m_aoAbrirServico = 0, m_aoAbrirD = 0;
    std::int64_t m_aceitoNf = 0, m_aceitoServico = 0, m_aceitoD = 0;
    // A number the supervisor released in this opening (asked again for any other outside the window).
    std::optional<std::int64_t> m_liberadoNf, m_liberadoServico, m_liberadoD;
};

} // namespace faturamento
