#pragma once

#include "security/LeitorBiometrico.h"
#include "security/Usuarios.h"
#include "security/ui/PermissoesUsuario.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace seguranca {

// "Cadastro de Usuários": the users register (seguranca::descricaoUsuarios()) on the base register
// form, with what is its own: the password typed twice, the access kind and the grid of rights per
// menu option below the fields, the dialogs of the user's operation and sale types, prices and
// fingerprints, the import and replication of rights, and the access list it prints.
class TCadUsuarios : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadUsuarios(db::Conexao *conexao = nullptr, QWidget *parent = nullptr);
    ~TCadUsuarios() override;

    // Opening: parameters read, lookups filled, the register idle under the user's level.
    void FormCreate();

    // The register's own buttons.
    void BtImportarClick();
    void BtAcessoClick();
    void BtTiposOperacaoClick();
    void BtCadDigitaisClick();

    // Field exits (run when the field is left with Enter, and by the confirmation).
    bool SenhaExit2();
    bool ReSenhaExit2();
    bool CodVendedorExit2();
    bool CodEmpresaExit();
    bool CodCompradorExit2();
    bool CodPerfilCEExit();

    void TipoAcessoClick(int tipo);
    void GridAcessosDblClick(int linha, int coluna);
    int tipoAcesso() const;
    void defineTipoAcesso(int tipo);

    int TentativasSenha() const { return m_tentativasSenha; }
    CadastroUsuarios &cadastro() { return *m_cadastro; }
    std::vector<LinhaPermissao> &SdsPermissao() { return m_permissao; }
    TFDlgTpOperUsua *dialogoOperacoes() const { return m_dlgTpOper; }
    // The marks of the access grid, one per option.
    std::vector<LinhaAcesso> linhasGrade() const;

    // The answer of the import's input box; tests replace it.
    std::function<std::optional<QString>(QWidget *)> perguntaUsuarioImportacao;
    // Runs the fingerprint enrolment for the user on screen; empty: nothing enrolled. Installed by
    // the fingerprint forms.
    static std::function<std::optional<TDigitais>(const TDigitais &, const QString &usuario, QWidget *)> &
    cadastroDigitais();
    // The replication list's showing; tests replace it.
    std::function<void(std::vector<LinhaPermissao> &)> mostraReplicacao;

    // Controls by their names.
    QLineEdit *Usuario = nullptr, *Senha = nullptr, *ReSenha = nullptr;
    QLabel *LaReSenha = nullptr;
    QLineEdit *Nome = nullptr, *Lotacao = nullptr, *RE = nullptr, *Cargo = nullptr, *Ramal = nullptr,
              *Departamento = nullptr, *Equipamento = nullptr, *Impressora = nullptr;
    QLineEdit *CodVendedor = nullptr, *CodEmpresa = nullptr, *CodComprador = nullptr, *CodPerfilCE = nullptr;
    QComboBox *MostraVendedor = nullptr, *MostraEmpresa = nullptr, *MostraComprador = nullptr,
              *MostraPerfilCE = nullptr;
    QCheckBox *CBAutorizaOC = nullptr, *CBAutorizaSolicitacao = nullptr, *CBAutorizacaoDireta = nullptr,
              *ckAutorizaLimCli = nullptr, *ckGerente = nullptr, *cbLiberaTroca = nullptr,
              *cbAutorizaDesconto = nullptr, *cbPodeBaixarCheque = nullptr, *cbPodeEstornarCheque = nullptr,
              *chkAlteraVoid = nullptr, *chHabilitado = nullptr, *chbAprovaConfOc = nullptr,
              *ckAlteraDescProd = nullptr, *CkImprimeVendaaPrazo = nullptr, *Tipo51 = nullptr,
              *Tipo55 = nullptr, *Tipo56 = nullptr;
    QRadioButton *MudarDataSim = nullptr, *MudarDataNao = nullptr;
    QRadioButton *TipoAcesso0 = nullptr, *TipoAcesso1 = nullptr, *TipoAcesso2 = nullptr;
    shell::EditorValor *PercDescMax = nullptr, *PercDescMaxCart = nullptr, *MaxDescLiq = nullptr;
    QSpinBox *PrazoMedioMax = nullptr, *TempoOcioso = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtLista = nullptr, *BtPesq = nullptr,
                *BtOk = nullptr, *BtCancelar = nullptr, *BtSair = nullptr;
    QPushButton *BtTiposOperacaoPdv = nullptr, *BtTiposVendaPdv = nullptr, *BtTiposVendaOrc = nullptr,
                *BtSelecaoPrecos = nullptr, *BtTiposOperacao = nullptr, *BtReplicar = nullptr,
                *BtCadDigitais = nullptr, *BtImportar = nullptr;
    QTableWidget *GridAcessos = nullptr;

protected:
    bool FTeclaEnter(int &tecla) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;

    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;

private:
    // A new user starts from the form's own marks, not the table's defaults.
    void preenchePadroes() override {}
    QString motivoBloqueioExclusao() override;

    void montaTela();
    void ligaBotoes();
    // Pads the typed code and moves its list to it; an unknown code is cleared and reported.
    bool confereLookup(QLineEdit *codigo, QComboBox *mostra, const QString &naoCadastrado);
    void PMostraDados(const DadosUsuario &d);
    DadosUsuario dadosNaTela() const;
    void PCarregaGrade(const std::map<QString, QString> &niveis, int tipo);
    void PlimpaGridAcessos();
    void PGeraImpressao();
    void ocultaRepeticao();
    QString usuarioNaTela() const;
    bool editando() const;

    std::unique_ptr<CadastroUsuarios> m_cadastro;
    int m_tentativasSenha = 0;
    bool m_mostrando = false; // the kind is being shown, not chosen
    bool m_usaControleEntrega = false;
    bool m_conferenciaOc = false;
    QString m_acessosDe; // the user whose rows the access list prints; empty: every row
    QString m_precosAAlterar, m_tpVendaAutorizados, m_tpVendaAutorizadosOrc, m_codOpercPendente;
    TDigitais m_digitais;
    std::vector<LinhaPermissao> m_permissao;
    QPointer<TFDlgTpOperUsua> m_dlgTpOper;
};

} // namespace seguranca
