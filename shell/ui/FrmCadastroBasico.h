#pragma once

#include "FrmBasico.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/Navegacao.h"
#include "shell/ui/LigacaoFoco.h"

#include <QPointer>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QGridLayout;
class QHBoxLayout;
class QScrollArea;
class QSplitter;
class QVBoxLayout;

// The master-data register: bottom button bar, modes, key checks, saving and deleting, list
// printout. A register is a description (DescricaoCadastro) the form builds its fields from;
// a subclass overrides the P*/F* steps it needs and calls the inherited ones for the rest.
namespace shell {

class TFrmCadastroBasico : public TFrmChildBasico, protected GanchosCadastro
{
    Q_OBJECT
public:
    // Without a description the derived form adds its own controls to areaCampos() and calls
    // PConfiguraCadastro.
    explicit TFrmCadastroBasico(const DescricaoCadastro *descricao = nullptr, QWidget *parent = nullptr);
    ~TFrmCadastroBasico() override;

    TMaquinaCadastro &maquina() { return m_maquina; }
    ModoTela Modo() const { return m_maquina.Modo(); }
    const QString &Entidade() const { return m_maquina.Entidade(); }
    const QString &Genero() const { return m_maquina.Genero(); }
    bool RegistroSelecionado() const { return m_maquina.RegistroSelecionado(); }
    QWidget *CampoChave() const { return m_campoChave; }
    QWidget *areaCampos() const { return m_areaCampos; }
    QWidget *editor(const QString &campo) const; // of a described field
    // The field of a key typed in parts (DescricaoCadastro::partesChave); null when none.
    QLineEdit *editorParteChave(std::size_t i) const
    {
        return i < m_partesChave.size() ? m_partesChave[i] : nullptr;
    }
    QPushButton *botao(Botao b) const { return m_botoes[std::size_t(b)]; }
    // A group the description lays over its page (GrupoSobreposto): its frame (null when none), and
    // showing it over the page, its first field in focus.
    QWidget *sobreposto(const QString &grupo) const;
    void mostraSobreposto(const QString &grupo);
    // A button the description declares (BotaoCadastro), by its name; null when none.
    QPushButton *botaoDescrito(const QString &nome) const;
    // What a described button does, run as the machine's actions are (an error shown, the mode kept).
    void ligaBotao(const QString &nome, std::function<void()> acao);
    QTableWidget *GridPesq() const { return m_gridPesq; }
    // The list beside a code (CampoCadastro::listaAoLado), by the code's control name; null when none.
    QComboBox *listaAoLado(const QString &nome) const;
    // The search line above the grid (DescricaoCadastro::linhaPesquisa): the text to look up and the
    // order list, whose items the form gives; null without one.
    QLineEdit *campoPesquisa() const { return m_edtPesquisa; }
    QComboBox *listaOrdem() const { return m_ordenar; }
    // The kinds of match before the text (DescricaoCadastro::tiposPesquisa); null without them.
    QComboBox *listaTipoPesquisa() const { return m_tipoPesquisa; }
    // A panel of the register's own beside the fields (a grid the record fills), in a splitter that
    // shares the room between them; Qt::Vertical puts it below the fields. It goes and comes back
    // with the fields when the search grid takes the window.
    QSplitter *definePainel(QWidget *painel, Qt::Orientation orientacao = Qt::Horizontal);
    QSplitter *divisorPainel() const { return m_divisor; }
    // A panel of the register's own above the search grid (its own search fields), shown and hidden
    // with the grid and given the focus (its focus proxy) as the grid opens; the mode changes neither
    // clear nor disable what it holds.
    void definePainelPesquisa(QWidget *painel);
    QWidget *painelPesquisa() const { return m_painelPesquisa; }
    // A page of the register's own among the described ones (a grid the record fills, a history), at
    // `posicao` (-1: last) of a register whose fields sit on pages: the form fills and enables what
    // it holds; the base never clears, enables nor walks Enter into it. False without pages.
    bool adicionaPagina(const QString &titulo, QWidget *pagina, int posicao = -1);
    QStatusBar *BarraStatus() const { return m_barraStatus; }
    QLabel *painelStatus(int i) const { return m_paineis[std::size_t(i)]; }
    // "Vendedor 0001 gravado.": what the last Ok saved, shown until the mode changes; a key typed in
    // parts shows them as typed, in order ("Cheque Troco 0001 / 00012 / 12345 / 100 gravado.").
    QLabel *avisoGravacao() const { return m_avisoGravacao; }

Q_SIGNALS:
    // A record saved by Ok, by its key (a register opened from another form hands the code back).
    void registroGravado(const QString &chave);

public:
    // The size the window opens at: its content with the buttons, within the work area given.
    QSize tamanhoInicial(const QRect &areaTrabalho) const;
    // The window (or the child window around it) opens at the initial size on this screen.
    QSize sizeHint() const override;

    void PConfiguraCadastro(QWidget *campoChave, const QString &entidade, bool chaveDigitada);

    // Levels.
    virtual void FNivelAcesso(QString &nivel);
    void PAplicaNivelAcesso() { m_maquina.PAplicaNivelAcesso(); }

    // Clearing and enabling the inputs (controls with Tag 99 are left alone).
    virtual void PLimpaCampos(QObject *componente);
    virtual void PHabilitaCampos(QObject *componente, bool habilita);

protected:
    // A row check's answer shown on the form; its field is a column, focused through its editor.
    // True when accepted.
    bool mostraRecusaDoRegistro(Recusa recusa);
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void PLeEstadoJanela() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // DescricaoCadastro::perguntaAbandono: true when the mode may end (not in Inclusão or
    // Alteração, an Inclusão with nothing typed since it began, no question asked, or the clerk
    // agreed).
    bool confirmaAbandono();

    bool FTeclaF1(int &tecla) override;
    bool FTeclaF2(int &tecla) override;
    bool FTeclaF3(int &tecla) override;
    bool FTeclaF4(int &tecla) override;
    bool FTeclaF5(int &tecla) override;
    bool FTeclaF6(int &tecla) override;
    bool FTeclaF7(int &tecla) override;
    bool FTeclaF8(int &tecla) override;
    bool FTeclaF9(int &tecla) override;
    bool FTeclaF10(int &tecla) override;
    bool FTeclaF11(int &tecla) override;
    bool FTeclaF12(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;
    bool FPodeFechar(int &tecla) override;

    // The register's steps.
    virtual void PIniciaTransacao();
    virtual void PConfirmaTransacao();
    virtual void PDesfazTransacao();
    virtual void PAplicaAtualizacoes() {}
    virtual void PFocaCampoSeguinte();
    virtual void PMostraDados();
    virtual bool FLocalizaChave();
    virtual void PGeraChave();
    virtual void PGravaDados();
    virtual bool FValidaDados();
    virtual void PExcluiRegistroAtual(); // deletes the record on screen
    // A register that keeps its record in a model of its own reads it by overriding FLocalizaChave
    // and PMostraDados, and writes it by overriding PGravaDados and PExcluiRegistroAtual with its
    // own writer; true here when that writer owns its transaction (and shows, once it has
    // committed, the warnings it answers): the machine then opens none around them.
    virtual bool FEscritaPropria() const { return false; }
    virtual void PProximoRegistro();
    virtual void PRegistroAnterior();
    // What Anterior and Próximo go through, each record's leading part and key joined by `separador`;
    // by default every record in key order.
    virtual QStringList FChavesNavegacao(QChar separador);
    // The search grid's rows; a form that fills it itself keeps, in the first column's item of
    // each row, the whole key as {key, leading part} (Qt::UserRole) for the pick.
    virtual void PPreencheGradePesquisa();
    // The search line has just opened, empty, over an empty grid: a form may put its last search back.
    virtual void PAbrePesquisa() {}
    // The list: title, width, column headers and lines; the base prints the register's listing.
    virtual void PImprimeLista(PedidoLista &pedido);

    // The machine has just shown its buttons for a new state: a register enables its own by it.
    virtual void PMostraBotoes() {}

    // Runs a machine action from a click or key: an error is shown and the mode is kept.
    void executa(const std::function<void()> &acao);

    // What the fields' checks with a context (CampoCadastro::verificaNoContexto) read and correct:
    // the register's model and state, made anew for each check. None (the base's): they do not run.
    virtual std::unique_ptr<ContextoVerificacao> FContextoVerificacao() { return nullptr; }

    const DescricaoCadastro *descricao() const { return m_descricao; }
    RepositorioCadastro *repositorio(); // described registers on a connection only
    // The described key and fields as the editors hold them.
    RepositorioCadastro::Registro registroNaTela() const;

    // The focus goes from the last field to Ok, then the other buttons; a register that builds its
    // own fields calls it once they are made.
    void ordenaBotoes();

private:
    shell::LigacaoFoco m_ligacaoFoco;
    // GanchosCadastro
    void limpaCampos() override
    {
        PLimpaCampos(this);
        m_retratoPendente = true;
    }
    void preenchePadroes() override;
    void habilitaCampos(bool h) override;
    void habilitaChave(bool h) override;
    void focaChave() override;
    void focaCampoSeguinte() override { PFocaCampoSeguinte(); }
    void focaBotao(Botao b) override;
    void mostraGrade(bool mostra) override;
    void mostraEstado(const QString &texto) override;
    void mostraBotoes(const Botoes &botoes) override;
    QString textoChave() override;
    void limpaChave() override;
    QString nivelAcesso() override;
    void avisaRecusa(const Recusa &recusa) override;
    bool perguntaExclusao(const QString &pergunta) override;
    bool localizaChave() override { return FLocalizaChave(); }
    void mostraDados() override;
    bool validaDados() override { return FValidaDados(); }
    void gravaDados() override;
    void gravou() override;
    void apagaRegistro() override { PExcluiRegistroAtual(); }
    QString motivoBloqueioExclusao() override;
    bool vizinhoAposExclusao() override { return m_descricao && m_descricao->vizinhoAposExclusao; }
    bool mostraVizinhoAposExclusao() override;
    void aplicaAtualizacoes() override { PAplicaAtualizacoes(); }
    void iniciaTransacao() override { PIniciaTransacao(); }
    void confirmaTransacao() override { PConfirmaTransacao(); }
    void desfazTransacao() override { PDesfazTransacao(); }
    db::Conexao *conexaoDaTransacao() override { return CnCorvane(); }
    bool escritaPropria() override { return FEscritaPropria(); }
    void proximoRegistro() override { PProximoRegistro(); }
    void registroAnterior() override { PRegistroAnterior(); }
    void imprimeLista() override;
    bool tabelaVazia() override;
    bool tabelaMestreVazia() override;
    bool recusaModo(Botao b) override;
    bool recusaChave() override;

    void montaTela();
    void montaCampos();
    void montaListasAoLado();
    // Esc in an open list beside a code: closed, the code cleared, the focus where the field says.
    bool escNaLista(QObject *objeto, QEvent *evento);
    void localizaPesquisa(); // the search line's text looked up
    // The described buttons, in bars under the fields or at the foot of their pages, each after the
    // last field of its place in the Enter order.
    void montaBotoesDescritos(const std::map<QString, QVBoxLayout *> &paginas,
                              const std::map<QString, QWidget *> &ultimoDaPagina);
    bool teclaDescrita(int numero);   // presses the enabled described button of F<numero>
    bool teclaDoCadastro(int numero); // the machine's button of F<numero>, else a described one
    bool temBotao(Botao b) const;     // one of the machine's the register has
    // A register's own bar that places Voltar shows it only beside the search grid, and there only it
    // and Sair.
    bool voltarSoComGrade() const;
    // The captions the installation gives its fields (CampoCadastro::rotuloDaInstalacao), read again.
    void mostraRotulosDaInstalacao();
    // The input Enter (or Up) reaches from `de` when it sits on a tab page not in front; null when
    // the next one is in sight (or there is none in the fields).
    QWidget *campoEmOutraPagina(QWidget *de, bool seguinte) const;
    bool aVista(QWidget *w) const; // shown, or on a tab page not in front
    // A field's own check (CampoCadastro::verifica, and on an exit by Enter verificaNoContexto);
    // false when refused, the refusal shown (shell::mostraRecusa, on the field itself unless it names
    // another) and the focus back on the field (at once, or after the exit that asked when `depois`).
    bool verificaCampo(const CampoCadastro &campo, QWidget *editor, bool depois, bool porEnter);
    // Why the field's value is refused by the rules Ok applies (its kind, its listed values, its
    // lookup), empty when accepted; `vazioAceito`: an empty field passes (it is left, not saved).
    QString erroDoValor(const CampoCadastro &campo, QWidget *editor, bool vazioAceito);
    void mostraRecusaCampo(Recusa recusa, QWidget *editor, bool depois);
    const GrupoSobreposto *sobrepostoDe(const QString &grupo) const;
    // Enter or Tab on the last field of a group shown over its page: hidden, the focus gone on;
    // false when `foco` is no such field.
    bool fechaSobreposto(QWidget *foco);
    // Brings a field to sight: its tab page in front (its group over the page shown), the fields
    // scrolled to it.
    void mostraCampo(QWidget *campo);
    void GridPesqSeleciona();
    void GridPesqExclui(); // Delete in the search grid
    void limitaVizinhos(); // Anterior/Próximo of a register that stops at the ends
    void alargaParaGrade();
    bool buscaNaGrade(const QKeyEvent &tecla); // true when the key went to the incremental search
    void mostraRegistroDaChave(const QString &chave, const QString &mestre);
    // The key's leading part (DescricaoCadastro::chaveMestre): its field, editor and typed code,
    // its value in a record, and its check (registered when typed, padded).
    const CampoCadastro *campoMestre() const;
    QWidget *editorMestre() const;
    QString textoMestre() const;
    QString mestreDe(const RepositorioCadastro::Registro &registro) const;
    bool FValidaMestre();
    void mostraVizinho(Sentido sentido);
    void propoeCodigo(); // the next free code in the empty key of an Inclusão
    // A key typed in parts: the fields, kept in step with the key control (hidden), which holds the
    // key joined; the first part left with Enter, refused blank outside Consulta.
    void ligaPartesChave();
    bool FValidaPrimeiraParte();
    void mostraPartesChave(); // the key control's key, split and padded, in the parts
    // The key typed as another field (DescricaoCadastro::outrasChaves): the entry the machine is on
    // (the key or one of them) enabled and focused, its hint shown; the other field's editor while
    // the entry is there (null on the key); its value looked up and the record found shown.
    void mostraOutraChave(bool foca);
    QWidget *editorOutraChave() const;
    void confereOutraChave();
    std::vector<QLineEdit *> m_partesChave;
    bool m_juntandoPartes = false;

    const DescricaoCadastro *m_descricao;
    std::optional<DescricaoCadastro> m_descricaoDaInstalacao; // without the variants that are off
    std::optional<RepositorioCadastro> m_repositorio;
    TMaquinaCadastro m_maquina;
    QWidget *m_campoChave = nullptr;
    QWidget *m_areaCampos = nullptr;
    QVBoxLayout *m_colunaCampos = nullptr;
    QScrollArea *m_rolagem = nullptr;
    QSplitter *m_divisor = nullptr; // the fields and the register's panel (definePainel)
    QTabWidget *m_paginas = nullptr;
    std::vector<QTabWidget *> m_subpaginas;                         // the tabs inside a tab page
    std::map<QString, QWidget *> m_sobrepostos, m_ultimoSobreposto; // group → frame, its last editor
    std::vector<QWidget *> m_paginasProprias;                       // adicionaPagina
    QHBoxLayout *m_linhaOk = nullptr, *m_linhaAnterior = nullptr, *m_linhaModos = nullptr,
                *m_linhaModos2 = nullptr;    // the button rows
    QGridLayout *m_barra = nullptr;          // a register's own bar (DescricaoCadastro::barra)
    std::vector<QPushButton *> m_ordemBarra; // its buttons in order
    std::map<QString, QWidget *> m_editores;
    std::map<QString, QPushButton *> m_botoesDescritos;
    std::map<QString, QComboBox *> m_listasAoLado; // by the code's control name
    struct ListaDoCodigo
    {
        const CampoCadastro *campo;
        QComboBox *lista;
        QLineEdit *codigo;
        std::function<std::vector<std::pair<QString, QString>>()> linhas;
    };
    std::map<QObject *, ListaDoCodigo> m_listasPorObjeto; // the list's view, and the code
    QWidget *m_barraPesquisa = nullptr;
    QWidget *m_painelPesquisa = nullptr; // definePainelPesquisa
    QLineEdit *m_edtPesquisa = nullptr;
    QComboBox *m_ordenar = nullptr;
    QComboBox *m_tipoPesquisa = nullptr;
    std::map<QString, std::function<void()>> m_acoesBotoes;
    std::map<QObject *, std::pair<const CampoCadastro *, QWidget *>> m_verificados; // input → field
    std::array<QPushButton *, QuantidadeBotoes> m_botoes{};
    QTableWidget *m_gridPesq = nullptr;
    QStatusBar *m_barraStatus = nullptr;
    std::array<QLabel *, 2> m_paineis{};
    QLabel *m_avisoGravacao = nullptr;                       // what the last Ok saved, until the mode changes
    QString m_chaveGravada;                                  // as stored: what registroGravado hands back
    QString m_chaveMostrada;                                 // as the clerk typed it, in the saved message
    std::optional<RepositorioCadastro::Registro> m_registro; // the record on screen
    std::optional<RepositorioCadastro::Registro> m_padroes;  // the table's defaults, read once
    // What an Inclusão showed when it began (cleared, the defaults proposed), taken once the action
    // that began it is done: the same on screen means nothing typed to lose.
    std::optional<QStringList> m_retratoInclusao;
    bool m_retratoPendente = false;
    bool m_mostrado = false;
    QString m_textoBusca; // typed in the search grid
    int m_colunaBusca = 0;
    bool m_vizinhosVisiveis = true; // Anterior/Próximo, as the machine last asked
    std::optional<std::array<bool, QuantidadeBotoes>> m_botoesSemGrade; // shown before the grid
    std::vector<std::pair<QPushButton *, bool>> m_propriosSemGrade;     // the bar's own, likewise
    std::optional<QRect> m_tamanhoSemGrade; // the window's place before the search grid grew it
    QSize m_tamanhoConstruido;              // the size it was built at, before anyone sized it
};

// The register's Alteração on the record of `chave`, as the key typed and left with Enter: true
// when the record is shown for editing; false when the user's level has no Alteração or the key
// is not registered (the form then waits for a key).
bool PAbreAlteracaoNaChave(TFrmCadastroBasico &form, const QString &chave);

} // namespace shell
