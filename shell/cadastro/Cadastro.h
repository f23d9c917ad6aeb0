#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Master-data registers: the description a register form is built from, and the mode machine
// that every register runs (modes, the bottom button bar, key checks, saving and deleting).
// No widgets here: the form implements GanchosCadastro and mirrors the machine's state.
namespace shell {

class EsperaDeadlock;

// ---------------------------------------------------------------- description

enum class TipoCampo
{
    Codigo, // zero-padded to its width
    Texto,
    Valor,      // amount, Decimal
    Quantidade, // Decimal
    Data,
    Marca,        // "S"/"N"
    Pesquisa,     // a code looked up in another table, shown with its description
    Inteiro,      // an integer column: digits only, empty is no value
    Cep,          // "99999-999" typed, stored as its 8 digits
    Cnpj,         // "99.999.999/9999-99" typed and stored; its check digits are verified
    Documento,    // a CNPJ or CPF typed with or without its punctuation, stored as its digits
    Senha,        // typed masked, in capitals
    Impressora,   // a printer queue of the workstation (listed in `valores`) or one typed
    BancoCarteira // a bank's three characters and then a portfolio, kept as one text
};

// Where a looked-up code is checked and which description is shown beside it.
struct PesquisaCampo
{
    QString tabela;
    QString campoChave;
    QString campoDescricao;
    // The list of its rows (beside a code) in this column's order; empty: by the description.
    QString ordem{};
    // A column that, where the table has it, keeps the rows not marked "S" out of that list (the
    // sellers no longer active); empty: every row.
    QString colunaAtivo{};
    // A column the list shows after the description (the code itself, an account's number), and
    // orders by after `ordem`; empty: the description alone.
    QString colunaLista{};
    // The rows that list keeps: each column like one of its patterns (the analytic accounts, the
    // seven-digit debit accounts); the code's check and its name read every row.
    std::vector<std::pair<QString, QStringList>> filtroLista{};
    // A second column a code typed longer than the key's width names the row by (a city by its
    // seven-digit IBGE code, its key five digits): the field then takes the row's key. Empty: none.
    QString campoAlternativo{};
};

using RegistroCadastro = std::map<QString, db::Valor>; // column → value

// A field's own check beyond the rules below (a code another table must hold, a repeated
// password): the record as the editors hold it and the mode ("I", "A"). Its refusal names the
// field to focus; none named: the field itself.
using VerificacaoCampo =
    std::function<Recusa(db::Conexao &, const RegistroCadastro &registro, const QString &modo)>;

// What a form holds beyond the record on screen that its fields' checks read and correct (its model,
// state and parameters); each form derives its own.
struct ContextoVerificacao
{
    virtual ~ContextoVerificacao() = default;
};
// A check over the form's context: its refusal, and the value the field shows after it when the
// check corrected the one typed (a code padded or emptied).
struct VerificacaoNoContexto
{
    Recusa recusa{};
    std::optional<QString> valor{};
    // Other fields the check fills from the value (control name, text), shown as they come.
    std::vector<std::pair<QString, QString>> outrosCampos{};
};
using VerificacaoComContexto =
    std::function<VerificacaoNoContexto(ContextoVerificacao &contexto, const QString &valor)>;

struct CampoCadastro
{
    QString campo; // column of the register's table
    TipoCampo tipo = TipoCampo::Texto;
    int largura = 0; // characters; codes are zero-padded to it
    // Characters a code may be typed with when more than `largura` (a code of another column, see
    // PesquisaCampo::campoAlternativo); such a code is kept as typed, never padded or cut. 0: `largura`.
    int digitaveis = 0;
    QString rotulo{}; // caption
    bool obrigatorio = false;
    const PesquisaCampo *pesquisa = nullptr; // TipoCampo::Pesquisa only
    int tag = 0;                             // 99: keeps contents and state through mode changes
    // The refusal of an empty or blank required field; empty: "<rótulo> não pode ficar em branco!".
    QString mensagemBranco{};
    // The values the column accepts, compared trimmed; an empty text among them lets the field be left
    // empty. None: any value.
    QStringList valores{};
    QStringList legendas{};    // what a choice list shows for each of `valores`; none: the value
    QString mensagemValores{}; // the refusal of a value not listed; empty: "<rótulo> inválido!"
    // Layout: the frame (a caption) and the tab page the field sits in, and whether it goes beside the
    // previous field instead of below it. Consecutive fields of one group share its frame.
    QString grupo{};
    QString pagina{};
    // A tab page within `pagina` (tabs inside a tab page), below the page's own fields; consecutive
    // fields of one share it. Empty: the page itself.
    QString subpagina{};
    bool aoLado = false;
    bool maiusculas = false; // a text kept in capitals, whatever is typed
    // A text typed through this input mask (">NN/NN"): the literals stay in the text, the blanks go.
    QString mascara{};
    bool somenteDigitos = false; // a text key typed as digits only (codes are digits already)
    // An installation variant (FVarianteInstalacao): with it off the register has no such field,
    // so it is neither shown, checked nor written.
    QString variante{};
    QString tituloPesquisa{}; // the search grid's heading; empty: the caption
    // False: a field shown and checked but no column of the table (a password typed and its
    // repeat), never read, written, listed or searched.
    bool naTabela = true;
    // Run when the field is left with Enter and again by Ok, after the rules above, in screen order.
    VerificacaoCampo verifica{};
    QString nome{}; // its editor's control name; empty: the column
    int casas = -1; // decimals of an amount or quantity; -1: the type's (2, 4)
    // A text of any length (the remarks) typed over so many lines, Enter starting a new one and kept
    // whole, untrimmed; 0: one line.
    int linhas = 0;
    // The listed values as radio buttons in a frame captioned by the caption (no caption beside it),
    // instead of a drop-down list.
    bool opcoes = false;
    // An integer set in a spin box, from 0 up to as many digits as its width (at most nine).
    bool giro = false;
    // False: an amount, quantity or integer typed without a minus (a rate or limit never negative).
    bool negativos = true;
    // A check of a form that keeps the record in a model of its own, given the context that form
    // supplies (TFrmCadastroBasico::FContextoVerificacao); the base form runs it when the field is
    // left with Enter, after `verifica`, and shows the value it corrected (Ok runs the register's
    // own chain instead).
    VerificacaoComContexto verificaNoContexto{};
    // A code with the drop-down of `pesquisa`'s rows beside it (a blank row, then each code by its
    // description), read again each time it drops down, so rows another window added appear; the
    // code typed moves it, a pick writes the code. Without `pesquisa`, the list holds `valores` by their
    // `legendas`, the code still typed.
    bool listaAoLado = false;
    // Only the listed rows whose column of this name holds what the field of that column shows (the
    // subgroups of the group typed); empty: every row.
    QString listaPor{};
    // Esc while its list is open closes the list and clears the code, and the mode goes on; the focus
    // then goes to the first enabled of these control names (none: it stays on the code).
    QStringList focoAposEsc{};
    // What the field starts with on a new record (Inclusão), over the table's default: the movement
    // date, a setting's choice; none: the table's default.
    std::function<db::Valor(db::Conexao &, const Sessao &)> inicial{};
    // The caption the installation gives the field (a free field's name in the settings), read each
    // time the form is shown; an empty one keeps the field out of sight. None: `rotulo`.
    std::function<QString(db::Conexao &)> rotuloDaInstalacao{};
    // A note after the input on its row (what a factor is relative to); not for a mark.
    QString nota{};
};

// A button of the register's own beside the machine's (a dialog the record opens), in a bar
// under the fields or at the foot of a tab page; the form binds what it does by its name.
struct BotaoCadastro
{
    QString nome;     // control name
    QString legenda;  // caption, with its "&" shortcut
    int tecla = 0;    // F1..F12 presses it while it is enabled; 0: none
    QString dica{};   // tooltip; empty: "F<n> - <caption>" with a key, none without
    QString pagina{}; // the tab page whose foot holds it; empty: the bar under the fields
    // Enabled only while the fields are (Inclusão, Alteração), or always.
    enum class Quando
    {
        Editando,
        Sempre
    } quando = Quando::Editando;
    // A small button right after this field (its control name; the "+" of a new row in the code's
    // register, the "..." of a search) instead of a place in a bar; empty: a bar.
    QString aoLadoDe{};
    // The tab page that must be in front for `tecla` to press it (F12 on the prices); empty: any.
    QString paginaDaTecla{};
};

// One place of the register's bar: one of the machine's buttons, with its caption, control name,
// tooltip and F-key the register's own (empty, -1: the machine's), or, named by `proprio`, one of
// the register's own buttons (`botoes`), which then sits here.
struct BotaoBarra
{
    Botao botao = Botao::Sair;
    QString legenda{}; // with its "&" shortcut
    QString nome{};
    QString dica{};
    int tecla = -1; // F1..F12; 0: none; -1: the machine's
    QString proprio{};
};

// Why a field's value is refused, empty when accepted: a control character in a one-line text, a
// required field empty or blank, a value
// that is not one of the listed ones, a CNPJ with wrong check digits. The value as the editor
// gives it (null when left empty).
QString FValidaCampo(const CampoCadastro &campo, const db::Valor &valor);
// How a field's stored value is shown in grids and listings: the caption of a listed value, else
// the value itself.
QString FLegendaValor(const CampoCadastro &campo, const QString &valor);

// Texts a register words its own way; an empty one falls back to the text built from the entity.
struct MensagensCadastro
{
    QString chaveEmBranco, chaveJaCadastrada, chaveNaoCadastrada;
    // Alteração, Exclusão, Consulta and Pesquisa on an empty table; empty: not checked.
    QString tabelaVazia;
    QString confirmaExclusao; // the deletion question
    // Inclusão, Alteração, Exclusão, Consulta and Pesquisa while the table of the key's leading part
    // (DescricaoCadastro::chaveMestre) has no row; empty: not checked.
    QString mestreVazio{};
    // Per mode letter ("A", "E", "C", "L", "P"), a text that replaces tabelaVazia there; Lista is
    // checked only when it has one. "N": Anterior/Próximo finding the table emptied meanwhile.
    std::map<QString, QString> tabelaVaziaPorModo{};
    // Per mode letter ("I", "A", "E"), the lead of a database refusal of the save or deletion,
    // shown followed by the database's own text; none: the general message.
    std::map<QString, QString> erroBanco{};
    // The caption of the boxes of these notices, of a deletion blocked and of a save or deletion the
    // register refuses, where the register titles them with its own name; empty: "Atenção!" or
    // "Informação", as each one is.
    QString titulo{};
    // Per text, the caption of the box that shows it, over `titulo`: a register that titles a few of
    // its boxes each its own way. A key that begins a text titles it too (a database refusal shown
    // after its erroBanco lead).
    std::map<QString, QString> titulos{};
};

// The caption of the box that shows `texto`: its own among `m.titulos` (the longest key it begins
// with), else the register's `m.titulo`, else `padrao`.
QString FTituloAviso(const MensagensCadastro &m, const QString &padrao, const QString &texto);

struct ListaCadastro;

// A register's own check of the whole row answers a Recusa: a refusal with the field to focus,
// shown in an "Informação" box, or acceptance; its warnings, which do not stop the saving, come
// in "Atenção" boxes. An empty text accepts.
Recusa recusaDoRegistro(const QString &texto, const QString &campo = {}, const QStringList &avisos = {});
// Acceptance with the row check's warnings.
Recusa avisosDoRegistro(const QStringList &avisos);

// Rows of another table that point to a register's key: while one exists the record is not deleted.
// A table or column the database lacks blocks nothing.
struct BloqueioExclusao
{
    QString tabela, campo, mensagem;
    // The column of `tabela` that holds the key's leading part (DescricaoCadastro::chaveMestre).
    QString campoMestre{};
    // The message worded from the record refused (its code and description, say); none: `mensagem`.
    std::function<QString(const RegistroCadastro &)> mensagemDe{};
};

// A framed group (CampoCadastro::grupo) laid over the top of its page instead of among the page's
// fields, out of sight until the form shows it (TFrmCadastroBasico::mostraSobreposto, from a button
// of the register's, say). Its Voltar button hides it, and so do Enter or Tab past its last field,
// going on to `volta` (a control name; empty: the next field in sight), and leaving the editing modes.
struct GrupoSobreposto
{
    QString grupo;
    QString nome{}; // the frame's control name
    QString volta{};
    QString nomeVoltar{}; // its Voltar button's control name and tooltip
    QString dicaVoltar{};
};

// What a search by another key answers: the key of the record found (empty: none), with the
// refusal to show when none was, or the warnings to show before the record.
struct ChaveEncontrada : Recusa
{
    QString chave{};
};

// A field the key may be typed as instead while a mode waits for the key (a client by its document,
// trade name or phone): DescricaoCadastro::teclaOutraChave moves the entry from the key to each in
// turn and back, and turns the mode into a Consulta; the record found is shown as there.
struct OutraChave
{
    QString campo;  // a field of `campos`, by its column
    QString dica{}; // the status hint while the entry is there (what the key goes to next)
    // The key of the record with the value typed; none found and no refusal: the key's "not
    // registered" message.
    std::function<ChaveEncontrada(db::Conexao &, const QString &valor)> localiza{};
};

struct DescricaoCadastro
{
    QString nomeForm;   // object name: keys the access level and the window state
    QString titulo{};   // window caption
    QString tabela{};   // main table
    QString entidade{}; // "Produto;o": name and grammatical gender for the key messages
    CampoCadastro chave{};
    bool chaveDigitada = true; // false: the key is generated on saving
    // The typed key as the register stores it (a numeric text key zero-padded, say), applied before
    // the key is looked up, listed or saved; none: kept as typed.
    std::function<QString(const QString &)> normalizaChave{};
    // A key of two columns: this field of `campos` (a code looked up elsewhere, typed before the key)
    // leads it, and the key is unique within it; empty: the key is `chave` alone.
    QString chaveMestre{};
    // A key typed in two fields (a pump and its nozzle, "03" and "07"), each with its caption, width
    // and padding (a code zero-padded), stored in `chave` joined by `separadorPartes` ("03/07").
    // Enter goes from the first to the second, whose exit checks the key; the first left blank is
    // refused with its mensagemBranco, except in Consulta, where either may be left blank and the
    // first key whose typed part matches is shown. Empty: the key is one field.
    std::vector<CampoCadastro> partesChave{};
    QString separadorPartes{};
    // In Consulta only this part is typed, the others disabled (the nozzle by its number); -1: every part.
    int parteConsulta = -1;
    std::vector<CampoCadastro> campos{};
    MensagensCadastro mensagens = {};
    const ListaCadastro *lista = nullptr; // the printed list (shell/cadastro/ListaCadastro.h)
    std::vector<BloqueioExclusao> bloqueiosExclusao{};
    // Delete in the search grid deletes the highlighted record (level "3", blockers checked).
    bool excluiNaPesquisa = false;
    // The search grid: the column it is sorted by (empty: the key) and what a character typed in
    // it does (nothing; the row nearest the typed text becomes current, landing off either end on
    // the first; the first row beginning with it, else the first row and the text cleared).
    QString ordemPesquisa{};
    enum class BuscaPesquisa
    {
        Nenhuma,
        MaisProxima,
        ComecaCom
    } buscaPesquisa = BuscaPesquisa::Nenhuma;
    // Anterior/Próximo wrap round at the ends with a beep; false: they stop there, disabled.
    bool navegacaoCircular = true;
    // A record deleted while browsing leaves the next one shown (else the previous), still
    // browsing; none left: the initial state. False: Exclusão asks for the next code.
    bool vizinhoAposExclusao = false;
    // Inclusão shows the next free code of a typed key (the largest plus one, or proximoCodigo).
    bool propoeCodigo = false;
    std::function<QString(db::Conexao &, const Sessao &)> proximoCodigo{};
    // After the field rules, before anything is written; may store values normalised in the row.
    std::function<Recusa(db::Conexao &, const DescricaoCadastro &, RegistroCadastro &)> validaRegistro{};
    // The rows a save or a deletion ("I", "A", "E") leaves elsewhere (audit, integration), in the
    // same transaction; the session says who saves and whether the integration is on.
    std::function<void(db::Conexao &, const Sessao &, const DescricaoCadastro &, const RegistroCadastro &,
                       const QString &acao)>
        registraMudanca{};
    std::vector<BotaoCadastro> botoes{};
    // The register's bar, in order, `botoesPorLinha` to a row (0: one row): the machine's buttons
    // it lists are the only ones the register has (the others never enabled, their keys free).
    // Empty: all twelve in the common rows.
    std::vector<BotaoBarra> barra{};
    int botoesPorLinha = 0;
    // Without a bar of its own, the captions ("&" the shortcut) the register gives some of the
    // machine's buttons, in the common rows.
    std::map<Botao, QString> legendasBotoes{};
    // The mode buttons each state offers and where they lead; empty: tabelaTransicoesCadastro().
    std::vector<TransicaoCadastro> transicoes{};
    // Inclusão opens the key with every field (the key checked on Enter and again by Ok).
    bool chaveComCampos = false;
    // Ok's save and a deletion end in idle instead of the same mode, ready for the next key.
    bool ociosoAposGravar = false;
    // Ok of an Alteração ends in idle; an Inclusão still goes on to the next.
    bool ociosoAposAlterar = false;
    bool ociosoAposExcluir = false;
    // Ok of an Alteração begun on the record on screen goes back to browsing it as a record chosen in
    // the search (mode Pesquisa, status "Consulta"), not to the next key.
    bool registroAposAlterar = false;
    // A mode button refused on what is on screen (a record no one may alter), before the mode starts.
    std::function<Recusa(const RegistroCadastro &naTela, ModoTela para)> recusaModo{};
    int marcasPorLinha = 3; // a run of marks fills rows of so many
    // The search grid's columns, in order; empty: the key and every field.
    QStringList colunasPesquisa{};
    // The typed key's own check, before the machine looks it up (a name no one may alter, say): its
    // refusal is shown and the key focused (cleared when it asks); none: the machine's checks only.
    std::function<Recusa(db::Conexao &, const QString &chave, ModoTela modo)> confereChave{};
    // Lista prints what the register's form prints (its PImprimeLista), not a listing of the table.
    bool listaDoForm = false;
    // Mode buttons a level does not get, some only under an installation variant.
    std::vector<BotaoNegado> negados{};
    std::vector<GrupoSobreposto> sobrepostos{};
    // Pesquisa opens a search line above its grid ("Digite sua pesquisa:", Localizar, "Ordenar
    // por"): the grid stays empty until the text typed is looked up (Enter or Localizar), and then
    // holds the rows PPreencheGradePesquisa gives for it (TFrmCadastroBasico::textoPesquisa,
    // ordemPesquisa; by default those with the text in a column shown).
    bool linhaPesquisa = false;
    // The kinds of match the search line offers ("Iniciado por", "Contendo" ...), in a list between
    // its caption and the text in place of the order list (TFrmCadastroBasico::listaTipoPesquisa).
    QStringList tiposPesquisa{};
    // Other fields the key may be typed as (OutraChave), in the order the key goes through them, and
    // the status hint while the entry is on the key itself.
    std::vector<OutraChave> outrasChaves{};
    QString dicaChave{};
    int teclaOutraChave = 7; // may be the Consulta key: that one acts only while idle
    // The record found by another key is taken by the mode waiting for it (Alteração edits it,
    // Exclusão deletes it) instead of being only looked at in a Consulta.
    bool outraChaveNoModo = false;
    // 2 or more: the fields in so many aligned pairs of caption and input a row, a field beside the
    // one before taking the next pair (a lone mark its input, a run of marks the whole pair), past the
    // last following it there, one alone in its row spanning them; 1: a field beside the one before
    // follows it on its row.
    int paresPorLinha = 1;
    // The pairs a row of a page, a "page/sub-page" or a group, where not paresPorLinha.
    std::map<QString, int> paresPorPagina{};
    // Cancelar, Esc or closing the window in Inclusão or Alteração asks first whether to abandon
    // the operation ("Deseja realmente abortar esta operação?"); No keeps the mode.
    bool perguntaAbandono = false;
    // Ok of an Alteração and a deletion begun on the record on screen (consulted or chosen) end in
    // idle; those begun on a typed key go on waiting for the next one.
    bool ociosoAposNaTela = false;
};

// The fields' captions by column, without their closing colon: how a saver names a field it refuses.
std::map<QString, QString> rotulosDoCadastro(const DescricaoCadastro &d);

// What the register takes of the mode machine: the buttons of its bar with their keys, its
// transitions and endings; the buttons denied to a level under a variant only when `varianteLigada`
// says the variant is on (none given: only those denied always).
OpcoesMaquina FOpcoesMaquina(const DescricaoCadastro &d,
                             const std::function<bool(const QString &)> &varianteLigada = {});
// The control name, caption and tooltip a register gives one of the machine's buttons (the
// machine's own where it says none); its place in the bar, -1 when the register has not the button.
QString FNomeBotao(const DescricaoCadastro &d, Botao b);
int FPosicaoNaBarra(const DescricaoCadastro &d, Botao b);

// Why the record of `chave` may not be deleted (the message of the first blocker that finds a row
// pointing to it); empty: it may.
QString FMotivoBloqueioExclusao(db::Conexao &conexao, const DescricaoCadastro &d, const QString &chave);
// The same for the record on screen (its key, the key's leading part, the fields a message words).
QString FMotivoBloqueioExclusao(db::Conexao &conexao, const DescricaoCadastro &d,
                                const RegistroCadastro &registro);

// A key typed in parts as it is stored: each part trimmed, a code's zero-padded to its width, joined
// by the separator; empty when every part is blank.
QString FJuntaPartesChave(const DescricaoCadastro &d, const QStringList &partes);
// A stored key split into as many parts as the description has (the missing ones empty).
QStringList FSeparaPartesChave(const DescricaoCadastro &d, const QString &chave);
// The first of `chaves` (in their order) whose parts equal every part typed, blank ones matching any;
// empty when none does.
QString FChavePorPartes(const DescricaoCadastro &d, const QStringList &chaves, const QStringList &partes);

// Every register description of the program, in the order the areas added them. Each area adds
// its own once, through registraCadastros, called from the program's composition root, so that
// one structural test checks every register of every area against the schema.
std::vector<const DescricaoCadastro *> todosCadastros();
// Adds descriptions to the list; one already there is not added again.
void registraCadastros(const std::vector<const DescricaoCadastro *> &descricoes);

// The shared width of a code column (branch 2, seller 4, grade 4, product 6, client 8, order 8);
// 0 for a column that is not one of them.
int larguraCodigoPadrao(const QString &campo);

// "Produto;o" → entity "Produto", gender "o"; without ";" the gender is "o".
void PSeparaEntidade(const QString &texto, QString &entidade, QString &genero);

// The three key messages.
QString FMensagemChaveEmBranco(const QString &entidade, const QString &genero);
QString FMensagemChaveJaCadastrada(const QString &entidade, const QString &genero);
QString FMensagemChaveNaoCadastrada(const QString &entidade, const QString &genero);

// ---------------------------------------------------------------- mode machine

// The modes, buttons and states are shell/cadastro/Modos.h.

// The control name of each of the machine's buttons ("BtIncluir").
QString FNomeBotao(Botao b);
// Whether the machine binds F<numero> to one of its buttons (under a register's options).
bool FTeclaDaMaquina(int numero);
bool FTeclaDaMaquina(const OpcoesMaquina &opcoes, int numero);

// What the machine asks of its form (or of a test's fake).
class GanchosCadastro
{
public:
    virtual ~GanchosCadastro() = default;
    // Screen.
    virtual void limpaCampos() = 0;                 // PLimpaCampos on the form
    virtual void preenchePadroes() {}               // a new record's editors show the defaults
    virtual void habilitaCampos(bool habilita) = 0; // PHabilitaCampos on the form
    virtual void habilitaChave(bool habilita) = 0;
    virtual void focaChave() = 0;
    virtual void focaCampoSeguinte() = 0;      // PFocaCampoSeguinte
    virtual void focaBotao(Botao b) = 0;       // when it can take the focus
    virtual void mostraGrade(bool mostra) = 0; // the search grid
    virtual void mostraEstado(const QString &texto) = 0;
    virtual void mostraBotoes(const Botoes &botoes) = 0;
    virtual QString textoChave() = 0;
    virtual void limpaChave() = 0;
    // Rights: the level of the current user, asked anew each time.
    virtual QString nivelAcesso() = 0;
    // What the machine refuses (a box of the refusal's kind and title; the machine moves the focus
    // itself) and the deletion question it asks, true when the clerk agrees.
    virtual void avisaRecusa(const Recusa &recusa) = 0;
    virtual bool perguntaExclusao(const QString &pergunta) = 0;
    // Data.
    virtual bool localizaChave() = 0; // FLocalizaChave
    virtual void mostraDados() = 0;   // PMostraDados
    virtual bool validaDados() = 0;   // FValidaDados (base: the key check)
    virtual void gravaDados() = 0;    // PGravaDados
    virtual void gravou() {}          // after Ok's save, once the mode is entered again
    virtual void apagaRegistro() = 0; // deletes the current record of the main dataset
    // Why the current record may not be deleted (rows elsewhere point to it); empty: it may.
    // Asked before the deletion question, so the clerk is not asked to confirm a refusal.
    virtual QString motivoBloqueioExclusao() { return {}; }
    // A register that keeps a record in use rather than deleting it (deactivating it when the
    // clerk agrees): asked first; true when the deletion ends there, nothing deleted.
    virtual bool substituiExclusao() { return false; }
    // After a deletion while browsing: whether the register shows a neighbour then, and showing
    // it (the next record, else the previous); false when none is left.
    virtual bool vizinhoAposExclusao() { return false; }
    virtual bool mostraVizinhoAposExclusao() { return false; }
    virtual void aplicaAtualizacoes() = 0;
    virtual void iniciaTransacao() = 0;
    virtual void confirmaTransacao() = 0;
    virtual void desfazTransacao() = 0;
    // The pauses and the question of the retry after a lock conflict; null: the real ones.
    virtual EsperaDeadlock *esperaConflito() { return nullptr; }
    // The connection the transaction hooks work on, marked as in a unit of work while a save or
    // deletion runs; null when there is none.
    virtual db::Conexao *conexaoDaTransacao() { return nullptr; }
    // A register whose own writer owns the unit of work (its transaction and retries, and what it
    // does after the commit): the machine runs gravaDados and apagaRegistro without opening one.
    virtual bool escritaPropria() { return false; }
    virtual void proximoRegistro() = 0;  // wraps to the first, then shows it
    virtual void registroAnterior() = 0; // wraps to the last, then shows it
    // The list printout; returns when it ended (printed, cancelled or failed by throwing).
    virtual void imprimeLista() = 0;
    // Whether the register's table has no row (asked only when the register words a message).
    virtual bool tabelaVazia() { return false; }
    // Whether the table of the key's leading part has no row (asked likewise).
    virtual bool tabelaMestreVazia() { return false; }
    // Whether the register refuses the mode button on what is on screen (a record no one may
    // alter), the form having shown why; asked after the empty-table checks.
    virtual bool recusaModo(Botao) { return false; }
    // Whether the register refuses the key typed (DescricaoCadastro::confereChave), the form having
    // shown why and cleared the key when asked; asked before the key is looked up.
    virtual bool recusaChave() { return false; }
};

class TMaquinaCadastro
{
public:
    explicit TMaquinaCadastro(GanchosCadastro &ganchos);

    // PConfiguraCadastro without the dataset and key control, which the form keeps.
    void PConfiguraCadastro(const QString &entidade, bool chaveDigitada);
    void PDefineMensagens(const MensagensCadastro &mensagens) { m_mensagens = mensagens; }
    // The register's caption for the box of `texto` (MensagensCadastro::titulos, then titulo),
    // else `padrao`.
    QString tituloAvisos(const QString &padrao, const QString &texto = {}) const
    {
        return FTituloAviso(m_mensagens, padrao, texto);
    }
    // Lista waits for a key (a typed one lists that record, none lists all) instead of listing at once.
    void PDefineListaPorChave(bool porChave) { m_listaPorChave = porChave; }
    // The buttons, keys, transitions and endings the register takes of the machine.
    void PDefineOpcoes(const OpcoesMaquina &opcoes) { m_opcoes = opcoes; }
    const OpcoesMaquina &opcoes() const { return m_opcoes; }

    ModoTela Modo() const { return m_modo; }
    const QString &Entidade() const { return m_entidade; }
    const QString &Genero() const { return m_genero; }
    bool RegistroSelecionado() const { return m_registroSelecionado; }
    bool ChaveDigitada() const { return m_chaveDigitada; }
    EstadoCadastro estado() const { return m_estado; }
    const Botoes &botoes() const { return m_botoes; }
    bool entradas() const { return m_entradas; }
    bool chaveHabilitada() const { return m_chave; }
    const QString &textoEstado() const { return m_textoEstado; }

    // Levels.
    bool FNivelTotal();
    bool FNivelAlteracao();
    bool FNivelConsulta();
    bool FPodeIncluir() { return FNivelAlteracao(); }
    bool FPodeAlterar() { return FNivelAlteracao(); }
    bool FPodeListar() { return FNivelAlteracao(); }
    bool FPodeExcluir() { return FNivelTotal(); }
    void PAplicaNivelAcesso();

    // Button clicks (only act on enabled buttons when it comes from a key; see teclaFuncao).
    void FormShow();
    void clica(Botao b);
    // F<numero> on the form: clicks the button the register binds to it when it is enabled; false
    // when no button of the register answers the key.
    bool teclaFuncao(int numero);
    // Esc: true when the form may close (idle); otherwise leaves the mode.
    bool FPodeFechar();

    void PExecutaOpcao();
    void PAtivaBotoes(bool ocioso);
    // Checks a key still open. True when the Ok that asked may go on to the field checks and the
    // saving: the key was accepted before, or now in Inclusão. A key accepted now in Alteração,
    // Exclusão or Consulta is the Ok's whole work (loaded, deleted or shown): false.
    bool FValidaChave();
    void PSelecionaPesquisa();
    bool PExcluiRegistro(); // true when the record was deleted
    void BtOkClick();
    // The key control was left; porEnter: the exit came from Enter.
    void PSaidaCampoChave(bool porEnter);
    // The entry of another key (DescricaoCadastro::outrasChaves) while Alteração, Exclusão or
    // Consulta waits for the key: the next of `quantas` after the key itself (0), the mode turned
    // into a Consulta (its status kept) unless `noModo`; false in any other state. Back on the key
    // with any state.
    bool PAlternaChave(int quantas, bool noModo = false);
    int outraChave() const { return m_outraChave; }

private:
    void emUnidade(const std::function<void()> &escritas);
    void modoInicial();
    void navegaNoRegistro(); // the browse state on the record shown
    void modoInclusao();
    void modoAlteracao();
    void modoExclusao();
    void modoConsulta();
    void modoLista();
    void modoPesquisa();
    void listaDaChave();           // the key on screen, or all when it is empty
    void aplica(EstadoCadastro e); // Ok, Cancelar, Anterior/Próximo, Voltar, inputs, key from the table
    void entradasLigadas(bool ligadas);
    void chaveLigada(bool ligada);
    void publica();
    void status(const QString &texto);
    void informa(const QString &texto); // an "Informação" box

    GanchosCadastro &m_ganchos;
    ModoTela m_modo = ModoTela::Nenhum;
    QString m_entidade;
    QString m_genero = QStringLiteral("o");
    bool m_chaveDigitada = true;
    bool m_registroSelecionado = false;
    bool m_alteraNaTela = false; // the Alteração began on the record on screen
    EstadoCadastro m_estado = EstadoCadastro::Ocioso;
    Botoes m_botoes;
    bool m_entradas = false;
    bool m_chave = false;
    QString m_textoEstado;
    MensagensCadastro m_mensagens;
    bool m_listaPorChave = false;
    OpcoesMaquina m_opcoes;
    int m_outraChave = 0; // PAlternaChave: 0 the key, i the i-th other one
};

// ---------------------------------------------------------------- data of a described register

// Bound reads and writes of a described register's table (names come from the description, a
// program constant; values are always bound).
class RepositorioCadastro
{
public:
    using Registro = RegistroCadastro;

    RepositorioCadastro(db::Conexao &conexao, const DescricaoCadastro &descricao);
    // `mestre`: the key's leading part, for a register that has one (DescricaoCadastro::chaveMestre).
    std::optional<Registro> localiza(const QString &chave, const QString &mestre = {}) const;
    // Keys in key order (Anterior/Próximo and the search grid browse them).
    QStringList chaves() const;
    // The whole keys in order, each its leading part (empty without one) and its key.
    std::vector<std::pair<QString, QString>> chavesInteiras() const;
    db::Resultado lista() const;
    void insere(const Registro &r);
    void altera(const Registro &r);
    void exclui(const QString &chave, const QString &mestre = {});
    // The description of a looked-up code; empty when not found.
    QString descricaoPesquisa(const PesquisaCampo &p, const QString &codigo) const;
    // Whether the looked-up code is registered.
    bool existePesquisa(const PesquisaCampo &p, const QString &codigo) const;
    // The key of the row whose PesquisaCampo::campoAlternativo holds `codigo`; none when no row does.
    std::optional<QString> chavePorAlternativo(const PesquisaCampo &p, const QString &codigo) const;
    // A lookup's rows (code, description trimmed) by description; with `coluna`, those whose column of
    // that name holds `valor`.
    std::vector<std::pair<QString, QString>>
    linhasPesquisa(const PesquisaCampo &p, const QString &coluna = {}, const QString &valor = {}) const;
    // The next key of a generated-key register: the largest key plus one, zero-padded. With a
    // leading key part, the largest within `mestre`, and empty when that one is not a number.
    QString proximaChave(const QString &mestre = {}) const;
    // The constant defaults the table gives the described key and fields (the column's own, else
    // its domain's), which a new record starts with; columns without one are left out.
    Registro padroes() const;
    // Inserts the record under a new key, `proximo` (proximaChave() when empty) proposing it;
    // another workstation that saved the same key first makes it take the next one (see
    // insereComCodigoNovo()). The record's key is set to the key used, which is returned.
    QString insereComChaveNova(Registro &r, const std::function<QString()> &proximo = {});

private:
    db::Conexao &m_conexao;
    const DescricaoCadastro &m_descricao;
};

// ---------------------------------------------------------------- list printout hook

// One line of a list printout: texts at columns.
struct LinhaLista
{
    std::vector<std::pair<int, QString>> textos;
};

struct PedidoLista
{
    QString titulo1;   // the form's caption in upper case
    QString esquerda2; // NomeFilialAtual
    QString esquerda3; // TituloSistema
    // The third header line's right side (the user, say).
    QString direita3{};
    int largura = 159;
    QString colunas1{}, colunas2{}; // column headers: "Caption,col;..."
    QString opcaoMenu;              // the form's name: the report's printer settings
    std::vector<LinhaLista> linhas;
    bool cancelado = false; // the form's own filter was cancelled: nothing is printed
};

// A listing request with the session's branch name and system title on its left lines.
PedidoLista FPedidoListaAtual(const Sessao &sessao, const QString &titulo = {});

// The printing engine installs the printer of register lists: it asks for the destination and
// returns false when the user cancelled. Without one, Lista ends at once.
std::function<bool(const PedidoLista &)> &impressoraListaCadastro();

} // namespace shell

namespace shell {

// The problems of a description's layout, with no database: a group or a page split by other
// fields (it would show twice), a button without a name, with the name of another or of one of the
// machine's, with an F-key out of F1..F12, taken by the machine or by another button, or on a page
// no field has.
QStringList FVerificaDisposicao(const DescricaoCadastro &d);
// The problems of a description against the database schema (and its layout's): a missing table or column, a
// lookup that does not resolve, a code whose width differs from the shared width or from its
// column. Empty when the description fits.
QStringList FVerificaCadastro(db::Conexao &conexao, const DescricaoCadastro &d);
// The problems of every description in the list, each line led by its form's name; a form name
// used by two descriptions is one too (it keys the access level and the window state).
QStringList FVerificaCadastros(db::Conexao &conexao,
                               const std::vector<const DescricaoCadastro *> &descricoes);

} // namespace shell
