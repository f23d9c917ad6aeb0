#pragma once

#include "security/LeitorBiometrico.h"
#include "security/Usuarios.h"
#include "security/ui/PermissoesUsuario.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableWidget;

namespace seguranca {

// "Cadastro de Usuários": the users, their permission flags and limits, and their rights on the
// menu options (access kind, levels per option, import, replication, access list).
class TCadUsuarios : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TCadUsuarios(db::Conexao *conexao = nullptr, QWidget *parent = nullptr);
    ~TCadUsuarios() override;

    // The whole form when it fits the free area, else that area.
    QSize sizeHint() const override;

    // Opening: parameters read, lookups filled, fields disabled, level applied.
    void FormCreate();

    // Buttons.
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtListaClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtImportarClick();
    void BtAcessoClick();
    void BtTiposOperacaoClick();
    void BtCadDigitaisClick();
    // The browse grid's choice of its current row.
    void Voltacons();

    // Field exits (run when the field is left with Enter, and by the confirmation).
    bool UsuarioExit2();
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

    const QString &Operacao() const { return m_operacao; }
    bool ModoPesquisa() const { return m_modoPesquisa; }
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
    QLineEdit *Usuario, *Senha, *ReSenha;
    QLabel *LaReSenha;
    QLineEdit *Nome, *Lotacao, *RE, *Cargo, *Ramal, *Departamento, *Equipamento, *Impressora;
    QLineEdit *CodVendedor, *CodEmpresa, *CodComprador, *CodPerfilCE;
    QComboBox *MostraVendedor, *MostraEmpresa, *MostraComprador, *MostraPerfilCE;
    QLabel *LaPerfilCE;
    QCheckBox *CBAutorizaOC, *CBAutorizaSolicitacao, *CBAutorizacaoDireta, *ckAutorizaLimCli, *ckGerente,
        *cbLiberaTroca, *cbAutorizaDesconto, *cbPodeBaixarCheque, *cbPodeEstornarCheque, *chkAlteraVoid,
        *chHabilitado, *chbAprovaConfOc, *ckAlteraDescProd, *CkImprimeVendaaPrazo, *Tipo51, *Tipo55, *Tipo56;
    QRadioButton *MudarDataSim, *MudarDataNao;
    QRadioButton *TipoAcesso0, *TipoAcesso1, *TipoAcesso2;
    shell::EditorValor *PercDescMax, *PercDescMaxCart, *MaxDescLiq;
    QSpinBox *PrazoMedioMax, *TempoOcioso;
    QPushButton *BtInc, *BtAlt, *BtExc, *BtLista, *BtPesq, *BtOk, *BtCancelar, *BtSair;
    QPushButton *BtTiposOperacaoPdv, *BtTiposVendaPdv, *BtTiposVendaOrc, *BtSelecaoPrecos, *BtTiposOperacao,
        *BtReplicar, *BtCadDigitais, *BtImportar;
    QTableWidget *GridAcessos, *GridPesq;
    QLabel *Status;

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FPodeFechar(int &tecla) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // Pads the typed code and moves its lookup to it; an unknown code is cleared and reported.
    bool confereLookup(QLineEdit *codigo, QComboBox *mostra, int digitos, const QString &naoCadastrado);
    void montaTela();
    void HabilitaOpcao();
    void PTestaPermissao();
    void PExecutaOpcao();
    void PCamposEnabled(bool habilita);
    void PCamposLimpa();
    void PMostraDados(const DadosUsuario &d);
    void PCamposVisiveis(bool visiveis);
    void PExclui();
    void PCarregaGrade(const std::map<QString, QString> &niveis, int tipo);
    void PlimpaGridAcessos();
    void LimpaSimple();
    void PGeraImpressao();
    void erro(const QString &texto, QWidget *foco = nullptr);
    QString nivel();
    QString usuarioNaTela() const;
    bool tabelaExiste(const QString &tabela) const;
    QString parametro(const QString &sql) const;

    db::Conexao *m_cx = nullptr;
    std::unique_ptr<CadastroUsuarios> m_cadastro;
    QString m_operacao;
    bool m_modoPesquisa = false;
    int m_tentativasSenha = 0;
    bool m_ignoraTipo = false;
    bool m_usaControleEntrega = false;
    bool m_conferenciaOc = false;
    QString m_acessosDe; // the user whose rows the access list prints; empty: every row
    QString m_precosAAlterar, m_tpVendaAutorizados, m_tpVendaAutorizadosOrc, m_codOpercPendente;
    TDigitais m_digitais;
    std::vector<LinhaPermissao> m_permissao;
    QPointer<TFDlgTpOperUsua> m_dlgTpOper;
    QButtonGroup *m_grupoTipo = nullptr;
    QGroupBox *m_opcionais = nullptr;
    QSplitter *m_divisor = nullptr; // the scrolled fields above, the access grid below
    QScrollArea *m_rolagem = nullptr;
    QWidget *m_campos = nullptr;
    QWidget *m_botoes = nullptr;
    std::vector<QWidget *> m_editaveis;
};

extern QPointer<TCadUsuarios> CadUsuarios;

} // namespace seguranca
