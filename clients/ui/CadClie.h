#pragma once

#include "clients/CadClie.h"
#include "clients/Cliente.h"
#include "clients/Oftalmologia.h"
#include "clients/Verificacoes.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/LigacaoFoco.h"

#include <QPointer>

#include <functional>
#include <map>

#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;

namespace cadastros {
class TFHistoricoCli;
}

namespace clientes {

class TFDadosOftalmologicos;
class TListaContasFiliais;
class TPainelPrazosFormas;

// A client's prescriptions, read only, from "Recei&tas"; false when the client has none. The
// prescriptions area installs it.
extern std::function<bool(QWidget *, db::Conexao &, const QString &codCliente)> FConsultaReceitasCliente;

// "Cadastro de Clientes": the client register on the base register form, its fields and modes the
// description descricaoCliente(); this class reads the client through FMostraDados, checks it with
// the client checks and saves it with PGravaCliente.
class TFCadClie : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCadClie(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    ~TFCadClie() override;

    ConfiguracaoCadClie config;
    TConsultasCliente consultas;

    // A described field's input by its control name ("Nome", "CodClasCli": the code of a coded
    // field); null when it is none.
    QLineEdit *edit(const QString &nome) const;
    // The cities' register, on a new city whose code then fills `campo`.
    void abreCadastroCidades(const QString &campo);
    // A described field's editor by its control name.
    QWidget *entrada(const QString &nome) const;
    // The text of a described field as the client checks read it (a mark "S"/"N", a date under its
    // blank mask), and putting one there.
    QString texto(const QString &nome) const;
    void defineTexto(const QString &nome, const QString &valor);

    QTabWidget *PageCliente = nullptr;
    QLabel *Ativo = nullptr, *Usuario = nullptr, *StatusModo = nullptr, *StatusDica = nullptr;
    QPlainTextEdit *Observacao = nullptr;
    QTableWidget *GridContatos = nullptr;
    cadastros::TFHistoricoCli *Historico = nullptr;
    TFDadosOftalmologicos *Oftalmologia = nullptr;

    const QString &codigoNaTela() const { return m_codigoNaTela; }

    // The register's own buttons, as the clerk presses them.
    void PPesquisaEnderecoCep(); // F11
    void BtImprimirClick();
    void BtImportarClick();
    void BtIncluirFotoClick();
    // "&Ficha Cadastral ": the client's credit application, or a new one made from the client.
    void BtFichaCadastralClick();
    // "Copia dados do cliente": a new client from the data of one chosen in the client search.
    void PCopiaDadosCliente();
    // "Co&nd. e Formas de Pag.": the panel of the allowed terms and forms over the page.
    void BtIncPrazoFormaClick();
    // "F12 - Incluir Cta. nas Filiais": the list of the accounts per branch; closing it gives the
    // current branch's to "Conta Contábil".
    void btListarContasClick();
    void btFecharContasClick();
    TPainelPrazosFormas *PainelPrazos = nullptr;
    TListaContasFiliais *ListaContas = nullptr;
    // The free fields' page and its first field, or the contacts when none takes the focus.
    void PFocaCamposPessoais();
    // "G. Prod.": the client's product groups, kept for the save.
    void btGruProdClick();
    // "Recei&tas": the client's prescriptions.
    void BtReceitasClick();
    // The secondary database the client on screen is copied to; "E&xportar" shows only when it is
    // another database than the form's.
    void defineBancoSecundario(const db::Conexao::Parametros &banco);
    // "E&xportar": the client on screen copied to the secondary database.
    void btExportarClick();
    // What the save writes beside the fields: the allowed terms and forms, the product groups.
    QString PrazosLiberados, FormasLiberadas, GruposProdutoCliente;
    // "Configurar Pesquisa" (right click on Pesquisa): the grid's columns, for ADMIN and MESTRE.
    void PesquisaClick();
    // A double click on the remarks enlarges them over the pages; Esc or a new mode puts them back.
    void ampliaObservacao(bool amplia);
    bool observacaoAmpliada() const { return m_observacaoAmpliada; }

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    // The save and the consultations go in one transaction of their own.
    bool FEscritaPropria() const override { return true; }
    void PExcluiRegistroAtual() override;
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    // The register's own buttons by the state: the selection idle, the import in Inclusão, printing,
    // photos and the application for a client shown; none at level "0".
    void PMostraBotoes() override;
    void PPreencheGradePesquisa() override;
    // Lista opens the client selection instead of a listing.
    void PImprimeLista(shell::PedidoLista &pedido) override;
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaF9(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void PProximoRegistro() override;
    void PRegistroAnterior() override;
    std::unique_ptr<shell::ContextoVerificacao> FContextoVerificacao() override;

private:
    shell::LigacaoFoco m_ligacaoFoco;
    // A client with movements is offered the deactivation instead of the deletion.
    bool substituiExclusao() override;
    void montaPaginasProprias();
    // Enter and Delete in the contacts grid while editing; an open cell is kept first on Enter and
    // Esc. True when the key was the grid's.
    bool teclaNosContatos(QObject *objeto, const QKeyEvent &tecla);
    void enterNosContatos();
    void excluiContato();
    // The second status panel by the page in front and the mode.
    void dicaDaPagina();
    // The telephone and fax under the installation's mask; none while typed as a key.
    void mascaraTelefones();
    // The document typed under the mask of the person type; none while it is a key typed.
    void mascaraDocumento();
    void ligaBotoes();
    // The register button of the coded field in focus (its code or its list) that F2 presses; none.
    QPushButton *botaoDoCodificadoEmFoco() const;
    // The postal code typed before the address fills it from table CEP; false when refused.
    bool preencheDoCep();
    void vizinho(bool proximo);
    TelaCliente tela() const;
    void voltaDaTela(const TelaCliente &t);
    ClienteModelo modelo() const;
    db::Conexao &conexao() const;

    ParametrosCliente m_parametros;
    std::optional<db::Conexao::Parametros> m_bancoSecundario;
    std::optional<VisaoCliente> m_visao; // the client FLocalizaChave found
    QString m_codigoNaTela, m_nomeNaTela;
    db::Conexao *m_conexao;
    QPointer<QWidget> m_focoAntesDoOk; // what Ok took the focus from
    bool m_limiteCredito = true;       // the user may change the credit limit
    bool m_observacaoAmpliada = false;
    QString m_dicaAntesDoEndereco;
    QString m_mascaraTelefone;                     // PARACAD.MASCARATELEFONE as stored
    std::map<QObject *, QString> m_dicasDeEntrada; // a code's hint while it has the focus
    struct LugarObservacao
    {
        QWidget *pai = nullptr;
        QLayout *layout = nullptr;
        int linha = 0, coluna = 0, linhas = 1, colunas = 1, indice = -1, altura = 0;
    } m_lugarObservacao; // where the remarks sit while not enlarged
};

} // namespace clientes
