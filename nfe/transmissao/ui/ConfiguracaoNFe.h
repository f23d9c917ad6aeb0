#pragma once

#include "nfe/transmissao/ConfiguracaoNFe.h"
#include "shell/ui/FrmCadastroBasico.h"

#include <QTableWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace nfe {

// The addresses' grid: its cell editor confirmed or undone by the form's Enter and Esc.
class GradeEnderecosNFe : public QTableWidget
{
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    bool editando() const { return state() == QAbstractItemView::EditingState; }
    void confirmaEdicao();
    void desfazEdicao();

protected:
    QWidget *editorAberto() const;
    // A letter with Alt or Ctrl is a shortcut, never the start of an address typed over.
    bool edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento) override;
};

// "Configuração da NF-e": per branch (the key) the certificate chosen among the A1 files of the
// certificate folder, the proxy and its user, and below them the web-service addresses of the
// branch's state (every branch of that state shares them). The proxy's password is not typed here:
// nfe::FSenhaProxy asks it once per run when the NF-e needs it.
class TFConfiguracaoNFe : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    // pastaCertificados empty: FPastaCertificadosNFe().
    explicit TFConfiguracaoNFe(db::Conexao &conexao, QString pastaCertificados = {},
                               QWidget *parent = nullptr);

    // The choice among the folder's A1 files (the current name given); none when cancelled. The
    // program's dialog by default; tests replace it.
    using EscolhaCertificado = std::function<std::optional<QString>(QWidget *pai, const QStringList &arquivos,
                                                                    const QString &atual)>;
    static EscolhaCertificado &escolhaCertificado();

    // F9 and "...": the certificate chosen into its field.
    void BtCertificadosClick();

    QLineEdit *NomeCertificado = nullptr;
    QLineEdit *ProxyURL = nullptr;
    QLineEdit *ProxyUsuario = nullptr;
    QLabel *LbEnderecos = nullptr;
    QLabel *LbSenhaGravada = nullptr; // a proxy password found in the stored text
    GradeEnderecosNFe *GridEnderecos = nullptr;
    // The address column of GridEnderecos.
    static constexpr int ColunaUrl = 3;

    const QString &pastaCertificados() const { return m_pasta; }

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    bool FEscritaPropria() const override { return true; }
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PFocaCampoSeguinte() override;
    void PPreencheGradePesquisa() override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    QString chaveNaTela() const;
    // The grid of the branch's state, as stored.
    void carregaEnderecos(const QString &codEmpresa);
    CertificadoNFe certificadoNaTela() const;
    // The grid's rows whose address differs from the one read.
    std::vector<EnderecoNFe> enderecosAlterados() const;
    bool noGrid(QWidget *w) const;

    db::Conexao &m_cx;
    QString m_pasta;
    QString m_codEmpresa;                 // the branch whose record is on screen
    std::optional<CertificadoNFe> m_lido; // its stored text
    std::vector<EnderecoNFe> m_enderecos; // the grid's rows as read
    QString m_codEmpresaEnderecos;        // the branch the grid was read for
    bool m_editavel = false;
    bool m_enterNaCelula = false; // the Enter being handled closed a cell's editor
};

} // namespace nfe
