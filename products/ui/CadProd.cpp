#include "CadProd.h"

#include "AtividadesNFSe.h"
#include "CadProdutoECom.h"
#include "CalcCusto.h"
#include "Familias.h"
#include "GradesProduto.h"
#include "IcmsProdutoEmpresa.h"
#include "LocalizaProduto.h"
#include "ProProdu.h"

#include "platform/ArquivoIni.h"
#include "platform/EscritaIni.h"
#include "printing/ui/EtqPro.h"
#include "products/DescricaoCadProd.h"
#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "products/PesquisaProduto.h"
#include "products/Precos.h"
#include "products/VerificacoesProduto.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/Parceiros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace produtos {

namespace {

using B = BotaoProduto;

// The form's buttons by their control names (the description's bar holds captions and order).
B botaoProduto(const QString &nome)
{
    static const std::map<QString, B> botoes = {{QStringLiteral("BtInc"), B::Inc},
                                                {QStringLiteral("BtAlt"), B::Alt},
                                                {QStringLiteral("BtExc"), B::Exc},
                                                {QStringLiteral("BtCons"), B::Cons},
                                                {QStringLiteral("BtLista"), B::Lista},
                                                {QStringLiteral("BtProcura"), B::Procura},
                                                {QStringLiteral("BtPesq"), B::Pesq},
                                                {QStringLiteral("BtDadosEstatisticos"), B::DadosEstatisticos},
                                                {QStringLiteral("CalculaCusto"), B::CalculaCusto},
                                                {QStringLiteral("OutrosFornecedores"), B::OutrosFornecedores},
                                                {QStringLiteral("BtAnterior"), B::Anterior},
                                                {QStringLiteral("BtProximo"), B::Proximo},
                                                {QStringLiteral("BtRepetir"), B::Repetir},
                                                {QStringLiteral("BtIncluirFoto"), B::IncluirFoto},
                                                {QStringLiteral("BbEstLocal"), B::EstLocal},
                                                {QStringLiteral("BtEtiqueta"), B::Etiqueta},
                                                {QStringLiteral("btExportar"), B::Exportar},
                                                {QStringLiteral("BtOk"), B::Ok},
                                                {QStringLiteral("BtCancelar"), B::Cancelar},
                                                {QStringLiteral("BtSair"), B::Sair}};
    return botoes.at(nome);
}

// A code edit's list: the rows of its table, reread each time it drops down (rows added in
// another window appear), a blank first row that erases the code.
class ListaCodigo : public QComboBox
{
public:
    ListaCodigo(std::function<db::Resultado()> fonte, QWidget *pai)
        : QComboBox(pai), m_fonte(std::move(fonte))
    {
    }
    void recarrega()
    {
        const QString atual = currentData().toString();
        clear();
        addItem(QString(), QString());
        for (const db::Linha &l : m_fonte())
            addItem(l.texto(u"LISTA").trimmed(), l.texto(u"CHAVE").trimmed());
        seleciona(atual);
    }
    void seleciona(const QString &codigo)
    {
        const int i = codigo.trimmed().isEmpty() ? 0 : findData(codigo.trimmed());
        setCurrentIndex(i < 0 ? 0 : i);
    }
    void showPopup() override
    {
        recarrega();
        QComboBox::showPopup();
    }

private:
    std::function<db::Resultado()> m_fonte;
};

// What Esc does while a code's list is open (its state decides); the lists not named here
// erase the code.
ListaAberta listaAbertaDe(const QString &nome)
{
    static const std::map<QString, ListaAberta> tipos = {
        {QStringLiteral("Mensagem00"), ListaAberta::Mensagem00},
        {QStringLiteral("Mensagem01"), ListaAberta::Mensagem01},
        {QStringLiteral("Mensagem02"), ListaAberta::Mensagem02},
        {QStringLiteral("Mensagem03"), ListaAberta::Mensagem03},
        {QStringLiteral("SegmSubTrib"), ListaAberta::Segmento},
        {QStringLiteral("SegmentoIcmLucro"), ListaAberta::Segmento},
        {QStringLiteral("SegmentoIcmDiversos"), ListaAberta::Segmento},
        {QStringLiteral("CodClasFis"), ListaAberta::ClasFisc},
        {QStringLiteral("CodSubGrupo"), ListaAberta::SubGrupo},
        {QStringLiteral("CodLocal"), ListaAberta::Local}};
    const auto it = tipos.find(nome);
    return it == tipos.end() ? ListaAberta::Nenhuma : it->second;
}

// The small "+" beside a coded field that opens its register: a tool button, narrow yet as wide as
// its caption (a push button's style minimum is far wider).
QToolButton *botaoInclui(const QString &nome, const QString &dica, QWidget *pai,
                         const QString &legenda = QStringLiteral("+"))
{
    auto *b = new QToolButton(pai);
    b->setText(legenda);
    b->setObjectName(nome);
    b->setToolTip(dica);
    b->setFixedWidth(std::max(26, b->minimumSizeHint().width()));
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

// The sheets the fields go on: the pages, then the group over the main tax page; and how many
// label/field pairs a row of each holds (four on the big pages).
const QString *const paginas[] = {&PaginaIniciais,  &SubpaginaPrincipais, &SubpaginaSubstituicao,
                                  &SubpaginaOutros, &PaginaPrecos,        &PaginaPessoais};
constexpr int porLinha[] = {4, 4, 2, 2, 3, 2, 2};

std::size_t folhaDe(const shell::CampoCadastro &c)
{
    if (c.grupo == GrupoOutrasTributacoes)
        return std::size(paginas);
    const QString &folha = c.subpagina.isEmpty() ? c.pagina : c.subpagina;
    for (std::size_t i = 0; i < std::size(paginas); ++i)
        if (folha == *paginas[i])
            return i;
    return 0;
}

// A button the description declares, made where the form lays it: its caption, name and tooltip.
QPushButton *botaoDaDescricao(const char *nome, QWidget *pai)
{
    const auto &botoes = descricaoCadProd().botoes;
    const auto d = std::find_if(botoes.begin(), botoes.end(), [nome](const shell::BotaoCadastro &b) {
        return b.nome == QLatin1String(nome);
    });
    auto *b = new QPushButton(d->legenda, pai);
    b->setObjectName(d->nome);
    if (!d->dica.isEmpty())
        b->setToolTip(d->dica);
    return b;
}

// Where the model keeps a column copied as it stands; null for the members bound by hand.
std::map<QString, db::Valor> *lugarNoModelo(ProdutoModelo &m, const QString &coluna)
{
    if (colunasProdutoModelo().contains(coluna))
        return &m.valores;
    if (colunasDetalheModelo().contains(coluna))
        return &m.detalhe;
    return nullptr;
}

QString texto(const std::map<QString, db::Valor> &valores, const QString &coluna)
{
    const auto it = valores.find(coluna);
    return it == valores.end() ? QString() : db::paraTexto(it->second).trimmed();
}

Decimal numero(const std::map<QString, db::Valor> &valores, const QString &coluna)
{
    const auto it = valores.find(coluna);
    return it == valores.end() ? Decimal(0) : db::paraDecimal(it->second);
}

// Mode letters of the mode buttons (the consultation keeps the field searched).
bool ehModo(B b)
{
    return b == B::Inc || b == B::Alt || b == B::Exc || b == B::Cons;
}

// The deletion as the user answers it, asked before any transaction: a moved product is offered its
// deactivation instead.
void excluiConfirmado(db::Conexao &conexao, const QString &codigo)
{
    if (!shell::confirma(QStringLiteral("Confirmação"), PerguntaExclusaoProduto))
        return;
    const bool movido = FMovimentado(conexao, codigo, true);
    if (movido && !shell::confirma(QStringLiteral("Aviso"), PerguntaDesativaProduto))
        return;
    std::vector<shell::Aviso> avisos;
    PExcluiProduto(conexao, shell::sessaoAtual(), codigo, movido ? DesativaMovido::Sim : DesativaMovido::Nao,
                   avisos);
    shell::mostraAvisos(avisos);
}

} // namespace

std::function<void(TFCdProd &, const QString &)> &TFCdProd::abreCompanhia()
{
    static std::function<void(TFCdProd &, const QString &)> f;
    return f;
}

TFCdProd::TFCdProd(QWidget *parent, db::Conexao *conexao) : shell::TFrmChildBasico(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FCdProd"));
    setWindowTitle(QStringLiteral("Cadastro de Produtos"));
    if (conexao)
        defineConexao(conexao);
    db::Conexao &c = this->conexao();
    const QString usuario = shell::globais().UsuarioAtual;
    const platform::ArquivoIni ini(caminhoEstadoJanelas());
    configuracao = FCarregaConfiguracaoCadProd(
        c, usuario, [](const QString &nome) { return shell::FNivelAcessoNome(nome); },
        ini.valor(objectName(), QStringLiteral("Ordenar")), shell::globais().DiretorioExecutavel);
    m_parametros = FCarregaParametrosProduto(c, shell::sessaoAtual());
    m_parametros.esquemaCodigo = configuracao.esquemaCodigo;
    m_parametros.usaECommerce = configuracao.usaECommerce;
    m_exibicao = FCarregaParametrosExibicao(c, shell::sessaoAtual().CodEmpresaAtual);
    constroi();
    aplicaConfiguracao();
    for (auto &[nome, lista] : m_listas)
        static_cast<ListaCodigo *>(lista)->recarrega();
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    estado.config.nivel = nivel;
    estado.config.esquemaCodigo = configuracao.esquemaCodigo;
    estado.config.acessoTotal = shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual);
    estado.config.controlaFracionado = configuracao.controlaFracionado;
    estado.config.estoqueLocal = configuracao.estoqueLocal;
    for (const QString &aviso : configuracao.avisosEsquema)
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), aviso);
    if (!configuracao.avisoRea.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              configuracao.avisoRea);
    estado.HabilitaOpcao();
    limpaCampos();
    aplicaEstado();
}

TFCdProd::~TFCdProd() = default;

db::Conexao &TFCdProd::conexao() const
{
    if (m_conexao)
        return *m_conexao;
    return *CnCorvane();
}

QLineEdit *TFCdProd::edit(const QString &nome) const
{
    const auto it = m_edits.find(nome);
    return it == m_edits.end() ? nullptr : it->second;
}

QComboBox *TFCdProd::lista(const QString &nome) const
{
    const auto it = m_listas.find(nome);
    return it == m_listas.end() ? nullptr : it->second;
}

QCheckBox *TFCdProd::caixa(const QString &nome) const
{
    const auto it = m_caixas.find(nome);
    return it == m_caixas.end() ? nullptr : it->second;
}

QPushButton *TFCdProd::botao(B b) const
{
    const auto it = m_botoes.find(b);
    return it == m_botoes.end() ? nullptr : it->second;
}

void TFCdProd::constroi()
{
    // The state decides what each F-key presses (F2 has its own handling).
    for (int numero : {3, 4, 5, 6, 7, 8, 9, 11, 12})
        defineTeclaF(numero, [this, numero] { teclaFuncao(numero); });
    PageProdutos = new QTabWidget(this);
    PageProdutos->setObjectName(QStringLiteral("PageProdutos"));
    DadosTrib = new QTabWidget;
    DadosTrib->setObjectName(QStringLiteral("DadosTrib"));
    std::vector<QGridLayout *> grades;
    // The pages, then the group "Outras Tributações" (shown on demand over the main tax page).
    std::vector<int> linhas(std::size(paginas) + 1, 0), colunas(std::size(paginas) + 1, 0);
    std::vector<QWidget *> folhas;
    for (std::size_t i = 0; i <= std::size(paginas); ++i) {
        QWidget *folha = i < std::size(paginas) ? new QWidget : new QGroupBox(GrupoOutrasTributacoes);
        auto *g = new QGridLayout(folha);
        g->setContentsMargins(6, 4, 6, 4);
        g->setVerticalSpacing(2);
        g->setHorizontalSpacing(6);
        folhas.push_back(folha);
        grades.push_back(g);
    }
    // The code first, then the fields.
    std::vector<shell::CampoCadastro> descritos{descricaoCadProd().chave};
    descritos.insert(descritos.end(), descricaoCadProd().campos.begin(), descricaoCadProd().campos.end());
    for (const shell::CampoCadastro &d : descritos) {
        if (d.tipo == shell::TipoCampo::Marca)
            continue; // the marks follow the inputs
        const std::size_t p = folhaDe(d);
        auto *e = static_cast<QLineEdit *>(shell::criaEditor(d, {}, folhas[p]));
        if (auto *v = qobject_cast<shell::EditorValor *>(e))
            m_valores[d.nome] = v;
        if (FSoExibido(d))
            e->setReadOnly(true);
        m_edits[d.nome] = e;
        auto *g = grades[p];
        auto *rotulo = new QLabel(d.rotulo, folhas[p]);
        rotulo->setObjectName(QStringLiteral("Lbl") + d.nome);
        rotulo->setBuddy(e);
        int &l = linhas[p], &c = colunas[p];
        g->addWidget(rotulo, l, c * 2);
        if (d.nome == u"TipoProd") {
            MostraTipoProd = new QComboBox(folhas[0]);
            MostraTipoProd->setObjectName(QStringLiteral("MostraTipoProd"));
            MostraTipoProd->addItems({QStringLiteral("<T>erceiros"), QStringLiteral("<P>rópria"),
                                      QStringLiteral("<I>mportado"), QStringLiteral("<S>erviço")});
            MostraTipoProd->setFocusPolicy(Qt::ClickFocus);
            auto *h = new QHBoxLayout;
            e->setFixedWidth(30);
            h->addWidget(e);
            h->addWidget(MostraTipoProd, 1);
            g->addLayout(h, l, c * 2 + 1);
            connect(MostraTipoProd, &QComboBox::activated, this, [this, e](int i) {
                e->setText(QStringLiteral("TPIS").mid(i, 1));
                habilitaDependentes();
            });
            connect(e, &QLineEdit::textEdited, this, [this](const QString &t) {
                MostraTipoProd->setCurrentIndex(QStringLiteral("TPIS").indexOf(t.trimmed().toUpper()));
                habilitaDependentes();
            });
        } else if (const shell::PesquisaCampo *dl = d.pesquisa) {
            // Table and columns are the description's constants; the group is bound.
            const bool porGrupo = d.nome == u"CodSubGrupo";
            const QString sql =
                QStringLiteral("SELECT %1 AS CHAVE, %2 AS LISTA FROM %3%4 ORDER BY 2")
                    .arg(dl->campoChave, dl->campoDescricao, dl->tabela,
                         porGrupo ? QStringLiteral(" WHERE CODGRUPO = :PCODGRUPO") : QString());
            auto *lista = new ListaCodigo(
                [this, sql, porGrupo]() {
                    if (porGrupo)
                        return conexao().consultar(sql,
                                                   {{QStringLiteral("PCODGRUPO"),
                                                     edit(QStringLiteral("CodGrupo"))->text().trimmed()}});
                    return conexao().consultar(sql);
                },
                folhas[p]);
            lista->setObjectName(QStringLiteral("Mostra") + d.nome);
            lista->setFocusPolicy(Qt::ClickFocus);
            lista->setMinimumWidth(60);
            m_listas[d.nome] = lista;
            auto *h = new QHBoxLayout;
            e->setFixedWidth(50);
            h->addWidget(e);
            h->addWidget(lista, 1);
            if (d.nome == u"CodFamilia") {
                QToolButton *b = botaoInclui(QStringLiteral("btIncluiFamilia"),
                                             QStringLiteral("Inclui Família"), folhas[p]);
                h->addWidget(b);
                connect(b, &QPushButton::clicked, this, [this] {
                    shell::janelaUnica<TFormFamiliasProdutos>([this] {
                        return new TFormFamiliasProdutos(this);
                    })->mostra();
                });
            }
            g->addLayout(h, l, c * 2 + 1);
            // Erasing the code empties the list; a row chosen (the blank one too) writes the code.
            connect(e, &QLineEdit::textChanged, lista, [lista](const QString &t) { lista->seleciona(t); });
            connect(lista, &QComboBox::activated, e,
                    [e, lista](int i) { e->setText(lista->itemData(i).toString()); });
        } else if (d.nome == u"CodigoAtividadeNFSe") {
            auto *h = new QHBoxLayout;
            h->addWidget(e, 1);
            QToolButton *b = botaoInclui(QStringLiteral("BtPesqAtividadeNFSe"),
                                         QStringLiteral("Pesquisar Atividade para NFS-e"), folhas[p],
                                         QStringLiteral("..."));
            h->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this] { BtPesqAtividadeNFSeClick(); });
            g->addLayout(h, l, c * 2 + 1);
        } else if (d.nome == u"edCodFornec") {
            auto *h = new QHBoxLayout;
            h->addWidget(e, 1);
            QToolButton *b = botaoInclui(QStringLiteral("btIncluiFornece"),
                                         QStringLiteral("Inclui Fornecedor"), folhas[p]);
            h->addWidget(b);
            // Products may not include suppliers: the program sets how the register opens.
            connect(b, &QPushButton::clicked, this, [] {
                if (cadastros::abreCadastroFornecedores())
                    cadastros::abreCadastroFornecedores()();
            });
            g->addLayout(h, l, c * 2 + 1);
        } else
            g->addWidget(e, l, c * 2 + 1);
        if (++c == porLinha[p]) {
            c = 0;
            ++l;
        }
    }
    for (const shell::CampoCadastro &d : descritos) {
        if (d.tipo != shell::TipoCampo::Marca)
            continue;
        const std::size_t p = folhaDe(d);
        auto *cb = static_cast<QCheckBox *>(shell::criaEditor(d, {}, folhas[p]));
        m_caixas[d.nome] = cb;
        int &l = linhas[p], &c = colunas[p];
        grades[p]->addWidget(cb, l, c * 2, 1, 2);
        if (++c == porLinha[p]) {
            c = 0;
            ++l;
        }
    }
    // One grade kind at a time, and only when the checks allow it.
    const char *tipos[] = {"GradeComum", "GradeEspecial", "GradeComposta"};
    for (int k = 0; k < 3; ++k)
        connect(caixa(QLatin1String(tipos[k])), &QCheckBox::clicked, this, [this, k, tipos](bool marcado) {
            for (int o = 0; o < 3; ++o)
                if (o != k && marcado)
                    caixa(QLatin1String(tipos[o]))->setChecked(false);
            coletaModelo();
            if (marcado)
                mostraResultado(FPodeMarcarGrade(conexao(), m_parametros, modelo, k + 1));
            for (int o = 0; o < 3; ++o)
                caixa(QLatin1String(tipos[o]))->setChecked(modelo.Grade[std::size_t(o)]);
        });
    // Typed values other controls follow (a display sets them all first, then applies the rules).
    for (const char *n : {"UnidadeEnt", "UnidadeSaida", "CodProdBaixa", "CodigoAtividadeNFSe"})
        connect(edit(QLatin1String(n)), &QLineEdit::textEdited, this, [this] { habilitaDependentes(); });
    // PIS and COFINS under substitution: rate 0 and CST "99", both locked; unticked, the CST emptied.
    for (const auto &[st, cst, aliq] :
         {std::tuple{"ckPisSt", "CstPis", "AliqPis"}, std::tuple{"ckCofinsSt", "CstCofins", "AliqCofins"}})
        connect(caixa(QLatin1String(st)), &QCheckBox::clicked, this, [this, cst, aliq](bool marcado) {
            QString codigo = edit(QLatin1String(cst))->text();
            Decimal aliquota = m_valores.at(QLatin1String(aliq))->valor();
            PAplicaSt(marcado, codigo, aliquota);
            edit(QLatin1String(cst))->setText(codigo);
            m_valores.at(QLatin1String(aliq))->defineValor(aliquota);
            habilitaDependentes();
        });
    // A promotion needs its start date: without it no end date nor promotional price.
    connect(edit(QStringLiteral("DataIniPromocao")), &QLineEdit::textChanged, this, [this] {
        if (static_cast<shell::EditorData *>(edit(QStringLiteral("DataIniPromocao")))->vazio()) {
            edit(QStringLiteral("DataFimPromocao"))->clear();
            m_valores.at(QStringLiteral("PrecoPromocional"))->defineValor(Decimal(0));
        }
        habilitaDependentes();
    });
    // Red while ticked.
    connect(caixa(QStringLiteral("Desativado")), &QCheckBox::toggled, this, [this](bool marcado) {
        caixa(QStringLiteral("Desativado"))
            ->setStyleSheet(marcado ? QStringLiteral("color: red") : QString());
    });
    auto *btGrade = botaoDaDescricao("btGrade", folhas[0]);
    btGrade->setFocusPolicy(Qt::ClickFocus);
    grades[0]->addWidget(btGrade, linhas[0] + 1, 0);
    connect(btGrade, &QPushButton::clicked, this, [this] { abreGrades(); });
    auto *gradeBaixar = botaoDaDescricao("btGradeBaixar", folhas[0]);
    gradeBaixar->setFocusPolicy(Qt::ClickFocus);
    gradeBaixar->setVisible(m_parametros.controleGrade && m_parametros.modoOtica);
    grades[0]->addWidget(gradeBaixar, linhas[0] + 1, 1);
    connect(gradeBaixar, &QPushButton::clicked, this, [this] { btGradeBaixarClick(); });
    auto *unidades = botaoDaDescricao("BtUnidSaida", folhas[0]);
    unidades->setFocusPolicy(Qt::ClickFocus);
    grades[0]->addWidget(unidades, linhas[0] + 2, 0);
    connect(unidades, &QPushButton::clicked, this, [this] { BtUnidSaidaClick(); });
    auto *baixa = botaoDaDescricao("btProdBaixa", folhas[0]);
    baixa->setFocusPolicy(Qt::ClickFocus);
    grades[0]->addWidget(baixa, linhas[0] + 2, 2, 1, 2);
    connect(baixa, &QPushButton::clicked, this, [this] {
        const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(this, &conexao());
        if (!escolhido)
            return;
        // The choice goes on as a code typed and left with Enter.
        edit(QStringLiteral("CodProdBaixa"))->setText(escolhido->codProd);
        edit(QStringLiteral("CodProdBaixa"))->setFocus();
        saidaComEnter(edit(QStringLiteral("CodProdBaixa")));
    });
    auto *calcRef = botaoDaDescricao("CalculaReferencia", folhas[0]);
    calcRef->setFocusPolicy(Qt::ClickFocus);
    grades[0]->addWidget(calcRef, linhas[0] + 1, 2, 1, 2);
    connect(calcRef, &QPushButton::clicked, this, [this] { CalculaReferenciaClick(); });
    edit(QStringLiteral("Referencia"))
        ->setToolTip(QStringLiteral("Pressione CTRL+R para referência calculada"));
    auto *icms = botaoDaDescricao("btIcmsPorEmpresa", folhas[1]);
    icms->setFocusPolicy(Qt::ClickFocus);
    icms->setVisible(configuracao.tributacaoIcmsEmpresa);
    grades[1]->addWidget(icms, linhas[1] + 1, 0, 1, 2);
    connect(icms, &QPushButton::clicked, this, [this] {
        coletaModelo();
        TFCadIcmsProdutoEmpresa dialogo(this, &conexao());
        modelo.TributacaoEmpresas = dialogo.FExecuta(modelo.TributacaoEmpresas, modelo.CodProd);
    });

    // Prices page: the statistics of the last entries below the prices.
    Estatistica = new QTableWidget(3, 7, folhas[4]);
    auto *tab = static_cast<QTableWidget *>(Estatistica);
    tab->setObjectName(QStringLiteral("Estatistica"));
    tab->setHorizontalHeaderLabels({QStringLiteral("Preço"), QStringLiteral("Data"),
                                    QStringLiteral("Quantidade"), QStringLiteral("Nota"),
                                    QStringLiteral("Fornecedor"), QStringLiteral("Nome"),
                                    QStringLiteral("Empresa")});
    tab->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tab->setFocusPolicy(Qt::NoFocus);
    tab->horizontalHeader()->setStretchLastSection(true);
    tab->setMaximumHeight(110);
    tab->hide();
    grades[4]->addWidget(tab, linhas[4] + 1, 0, 1, 6);
    auto *nomeFornec = new QLineEdit(folhas[4]);
    nomeFornec->setObjectName(QStringLiteral("edMostraFornec"));
    nomeFornec->setReadOnly(true);
    nomeFornec->setFocusPolicy(Qt::NoFocus);
    m_edits[QStringLiteral("edMostraFornec")] = nomeFornec;
    grades[4]->addWidget(nomeFornec, linhas[4] + 2, 1, 1, 3);
    auto *fabricante = new QLineEdit(folhas[4]);
    fabricante->setObjectName(QStringLiteral("MostraFabricante"));
    fabricante->setReadOnly(true);
    fabricante->setFocusPolicy(Qt::NoFocus);
    m_edits[QStringLiteral("MostraFabricante")] = fabricante;
    grades[4]->addWidget(new QLabel(QStringLiteral("Nome do Fabricante:")), linhas[4] + 3, 0);
    grades[4]->addWidget(fabricante, linhas[4] + 3, 1, 1, 3);
    grades[4]->addWidget(new QLabel(QStringLiteral("Nome do Fornecedor:")), linhas[4] + 2, 0);
    auto *grupo = new QLineEdit(folhas[0]);
    grupo->setObjectName(QStringLiteral("MostraGrupo"));
    grupo->setReadOnly(true);
    grupo->setFocusPolicy(Qt::NoFocus);
    m_edits[QStringLiteral("MostraGrupo")] = grupo;
    grades[0]->addWidget(new QLabel(QStringLiteral("Descrição do Grupo:")), linhas[0] + 1, 4);
    grades[0]->addWidget(grupo, linhas[0] + 1, 5, 1, 3);

    // Campos Pessoais: the remarks too.
    Observacao = new QPlainTextEdit(folhas[5]);
    Observacao->setObjectName(QStringLiteral("Observacao"));
    Observacao->setTabChangesFocus(true);
    grades[5]->addWidget(new QLabel(QStringLiteral("Observação:")), linhas[5] + 1, 0);
    grades[5]->addWidget(Observacao, linhas[5] + 1, 1, 1, 3);
    // While the remarks have the focus: Enter is a new line there, Tab leaves.
    auto *sair = new QLabel(QStringLiteral("Para sair \ndo campo \nTecle <TAB>."), folhas[5]);
    sair->setObjectName(QStringLiteral("LblSairObservacao"));
    sair->hide();
    grades[5]->addWidget(sair, linhas[5] + 1, 4);

    // "Outras Tributações": the second miscellaneous set for one client segment, over the main tax page.
    QWidget *outras = folhas[6];
    outras->setObjectName(QStringLiteral("GroupOutrasTribut"));
    outras->setAutoFillBackground(true);
    auto *voltar = new QPushButton(QStringLiteral("Voltar"), outras);
    voltar->setObjectName(QStringLiteral("SbVoltar"));
    voltar->setToolTip(QStringLiteral("Voltar para Tributações normais"));
    voltar->setFocusPolicy(Qt::ClickFocus);
    grades[6]->addWidget(voltar, linhas[6] + 1, 3);
    grades[1]->addWidget(outras, 0, 0, std::max(1, linhas[1]), 4, Qt::AlignTop | Qt::AlignLeft);
    outras->hide();
    auto *btOutras = botaoDaDescricao("BtOutrasTribut", folhas[1]);
    btOutras->setFocusPolicy(Qt::ClickFocus);
    grades[1]->addWidget(btOutras, linhas[1] + 1, 2, 1, 2);
    connect(btOutras, &QPushButton::clicked, this, [this] { BtOutrasTributClick(); });
    connect(voltar, &QPushButton::clicked, outras, &QWidget::hide);
    for (std::size_t i = 0; i < folhas.size(); ++i)
        grades[i]->setRowStretch(grades[i]->rowCount(), 1);
    PageProdutos->addTab(folhas[0], *paginas[0]);
    DadosTrib->addTab(folhas[1], *paginas[1]);
    DadosTrib->addTab(folhas[2], *paginas[2]);
    DadosTrib->addTab(folhas[3], *paginas[3]);
    PageProdutos->addTab(DadosTrib, PaginaTributarios);
    PageProdutos->addTab(folhas[4], *paginas[4]);
    PageProdutos->addTab(folhas[5], *paginas[5]);
    ListaAplic = new TPaginaAplicacoes;
    if (configuracao.aplicacoesVisivel)
        PageProdutos->addTab(ListaAplic, QStringLiteral("&Aplicações"));
    Complementos = new TPaginaComplementos;
    PageProdutos->addTab(Complementos, QStringLiteral("Complementos"));
    DadosTrib->setTabVisible(1, configuracao.subsTribSaida);
    DadosTrib->setTabVisible(2, m_parametros.importaCfop);
    // Free fields: the captions of the settings; the unnamed ones hidden.
    for (int i = 0; i < 4; ++i) {
        const QString nome = QStringLiteral("EdCampoLivre%1").arg(i + 1);
        const QString rotulo = configuracao.camposLivres[std::size_t(i)];
        edit(nome)->setVisible(!rotulo.isEmpty());
        if (auto *l = findChild<QLabel *>(QStringLiteral("Lbl") + nome)) {
            l->setText(rotulo + u':');
            l->setVisible(!rotulo.isEmpty());
        }
    }
    const bool iat = !configuracao.indicadorArredondamento.isEmpty();
    edit(QStringLiteral("IAT"))->setVisible(iat);
    findChild<QLabel *>(QStringLiteral("LblIAT"))->setVisible(iat);
    edit(QStringLiteral("EstoqueFisico"))->setVisible(m_exibicao.controleEntrega);
    findChild<QLabel *>(QStringLiteral("LblEstoqueFisico"))->setVisible(m_exibicao.controleEntrega);
    for (const char *rea : {"ItemPortaria790", "ItemPortariaForaUF"}) {
        edit(QLatin1String(rea))->setVisible(configuracao.rea);
        findChild<QLabel *>(QStringLiteral("Lbl") + QLatin1String(rea))->setVisible(configuracao.rea);
    }
    caixa(QStringLiteral("ConsideraComissao"))->setVisible(configuracao.usaNetworkMarketing);
    caixa(QStringLiteral("UsaFarmaciaPopular"))->setVisible(configuracao.controlaFarmaciaPopular);

    // Search line and grid, in place of the pages.
    BarraPesquisa = new QWidget(this);
    auto *bp = new QHBoxLayout(BarraPesquisa);
    bp->setContentsMargins(0, 0, 0, 0);
    EdtPesquisa = new QLineEdit(BarraPesquisa);
    EdtPesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    EdtPesquisa->setMaxLength(50);
    Ordenar = new QComboBox(BarraPesquisa);
    Ordenar->setObjectName(QStringLiteral("Ordenar"));
    Ordenar->addItems(configuracao.itensOrdenar);
    Ordenar->setCurrentIndex(configuracao.ordenar);
    auto *localizar = new QPushButton(QStringLiteral("Localizar"), BarraPesquisa);
    localizar->setObjectName(QStringLiteral("BtLocalizar"));
    bp->addWidget(new QLabel(QStringLiteral("Digite sua pesquisa:")));
    bp->addWidget(EdtPesquisa, 1);
    bp->addWidget(localizar);
    bp->addWidget(new QLabel(QStringLiteral("Ordenar por")));
    bp->addWidget(Ordenar);
    GridProdutos = new QTableWidget(this);
    GridProdutos->setObjectName(QStringLiteral("GridProdutos"));
    GridProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridProdutos->verticalHeader()->hide();
    connect(localizar, &QPushButton::clicked, this, [this] { BtLocalizarClick(); });
    connect(GridProdutos, &QTableWidget::cellDoubleClicked, this, [this] { escolheNaGrade(); });

    // The bottom bar as described, a button of the form's own where the bar places it.
    const shell::DescricaoCadastro &descricao = descricaoCadProd();
    auto *barra = new QGridLayout;
    const int porLinhaBotoes = descricao.botoesPorLinha;
    int posicao = 0;
    for (const shell::BotaoBarra &d : descricao.barra) {
        const shell::BotaoCadastro *proprio = nullptr;
        for (const shell::BotaoCadastro &c : descricao.botoes)
            if (!d.proprio.isEmpty() && c.nome == d.proprio)
                proprio = &c;
        auto *b = new QPushButton(proprio ? proprio->legenda : d.legenda, this);
        b->setObjectName(proprio ? proprio->nome : d.nome);
        if (const QString &dica = proprio ? proprio->dica : d.dica; !dica.isEmpty())
            b->setToolTip(dica);
        barra->addWidget(b, posicao / porLinhaBotoes, posicao % porLinhaBotoes);
        ++posicao;
        // The e-commerce data and the settings are bound below, outside the product's modes.
        if (b->objectName() == u"btDadosECommerce" || b->objectName() == u"BtConfig")
            continue;
        const B qual = botaoProduto(b->objectName());
        m_botoes[qual] = b;
        // Enter goes from the last field to Ok; the other buttons answer their keys.
        if (qual != B::Ok && qual != B::Cancelar)
            b->setFocusPolicy(Qt::ClickFocus);
        connect(b, &QPushButton::clicked, this, [this, qual] { clica(qual); });
    }
    botao(B::Exportar)->hide(); // no secondary database in this installation
    auto *config = findChild<QPushButton *>(QStringLiteral("BtConfig"));
    config->setVisible(configuracao.botaoConfig);
    connect(config, &QPushButton::clicked, this, [this] {
        if (abreCompanhia())
            abreCompanhia()(*this, QStringLiteral("Config"));
    });
    auto *ecom = findChild<QPushButton *>(QStringLiteral("btDadosECommerce"));
    QWidget::setTabOrder(config, ecom); // after the settings, as the bar's last
    ecom->setVisible(configuracao.botaoECommerce);
    connect(ecom, &QPushButton::clicked, this, [this] {
        try {
            TFCadProdutoECom::PMostraProduto(produtoEmFoco().codProd, CnCorvane());
        } catch (const shell::ErroNegocio &e) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), e.texto());
        }
    });

    StatusModo = new QLabel(this);
    StatusModo->setObjectName(QStringLiteral("StatusModo"));
    StatusModo->setMinimumWidth(150);
    StatusDica = new QLabel(this);
    StatusDica->setObjectName(QStringLiteral("StatusDica"));
    auto *status = new QHBoxLayout;
    status->addWidget(StatusModo);
    status->addWidget(StatusDica, 1);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 2);
    raiz->addWidget(BarraPesquisa);
    raiz->addWidget(GridProdutos, 1);
    raiz->addWidget(PageProdutos, 1);
    raiz->addLayout(barra);
    raiz->addLayout(status);
    resize(1200, 600);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *novo) {
        if (novo == edit(QStringLiteral("CodSubGrupo")) && estado.camposHabilitados)
            StatusDica->setText(
                QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir um Sub-grupo."));
        if (auto *dica = findChild<QLabel *>(QStringLiteral("LblSairObservacao")))
            dica->setVisible(novo == Observacao);
    });
    connect(PageProdutos, &QTabWidget::currentChanged, this, [this](int i) {
        StatusDica->setText(i == 0 ? estado.statusDica : edit(QStringLiteral("Descricao"))->text());
        PHabilitaPrecos();
    });
}

void TFCdProd::aplicaEstado()
{
    const TEstadoCadProd &e = estado;
    for (auto &[b, w] : m_botoes)
        w->setEnabled(e.habilitado(b));
    botao(B::Sair)->setEnabled(true);
    botao(B::EstLocal)
        ->setEnabled(e.estoqueLocalHabilitado(!edit(QStringLiteral("CodProd"))->text().isEmpty()));
    BarraPesquisa->setVisible(e.pesquisaVisivel);
    GridProdutos->setVisible(e.pesquisaVisivel);
    PageProdutos->setVisible(!e.pesquisaVisivel);
    for (auto &[b, w] : m_botoes)
        w->setVisible(!e.pesquisaVisivel && (b != B::Exportar || e.config.exportar));
    StatusModo->setText(e.statusModo);
    StatusDica->setText(e.statusDica);
    const bool edita = e.camposHabilitados;
    for (auto &[nome, w] : m_edits)
        w->setEnabled(edita);
    for (auto &[nome, c] : m_caixas)
        c->setEnabled(edita);
    for (const char *exibe :
         {"Estoque", "QuantBloqueada", "Disponivel", "EstoqueFisico", "PrecoMedio", "IAT"})
        edit(QLatin1String(exibe))->setEnabled(false);
    edit(QStringLiteral("CodProd"))->setEnabled(e.codigoHabilitado);
    edit(QStringLiteral("Referencia"))->setEnabled(edita || e.referenciaHabilitada);
    caixa(QStringLiteral("Desativado"))->setEnabled(e.desativadoHabilitado);
    caixa(QStringLiteral("Fracionado"))->setEnabled(edita && configuracao.controlaFracionado);
    edit(QStringLiteral("ControleSerie"))->setEnabled(edita && m_parametros.controleSerie);
    edit(QStringLiteral("ControleLote"))->setEnabled(edita && m_parametros.controleLote);
    edit(QStringLiteral("ControleReceituario"))->setEnabled(edita && m_parametros.controleReceituario);
    for (const char *g : {"GradeComum", "GradeEspecial", "GradeComposta"})
        caixa(QLatin1String(g))->setEnabled(edita && m_parametros.controleGrade);
    for (const char *b : {"BtUnidSaida", "btProdBaixa"})
        if (QWidget *w = findChild<QWidget *>(QLatin1String(b)))
            w->setEnabled(edita || (e.ProdutoNaTela && QLatin1String(b) == u"BtUnidSaida"));
    if (QWidget *b = findChild<QWidget *>(QStringLiteral("btGrade")))
        b->setEnabled(edita && m_parametros.controleGrade);
    for (const char *b : {"btIncluiFamilia", "btIncluiFornece"})
        if (QWidget *w = findChild<QWidget *>(QLatin1String(b)))
            w->setEnabled(edita);
    // Regions 01 to 03 and the miscellaneous sets only with ICMS per region.
    for (const char *regional :
         {"AliqIcmsReg01",      "BaseIcmsReg01",     "CodTribut01",        "Mensagem01",
          "AliqIcmsReg02",      "BaseIcmsReg02",     "CodTribut02",        "Mensagem02",
          "AliqIcmsReg03",      "BaseIcmsReg03",     "CodTribut03",        "Mensagem03",
          "AliqIcmsDiversos",   "BaseIcmsDiversos",  "CodTributDiversos",  "MensagemDiversos",
          "AliqIcmsDiversos2",  "BaseIcmsDiversos2", "CodTributDiversos2", "MensagemDiversos2",
          "SegmentoIcmDiversos"})
        edit(QLatin1String(regional))->setEnabled(edita && m_parametros.icmsPorRegiao);
    if (QWidget *b = findChild<QWidget *>(QStringLiteral("BtOutrasTribut")))
        b->setEnabled(edita && m_parametros.icmsPorRegiao);
    if (QWidget *g = findChild<QWidget *>(QStringLiteral("GroupOutrasTribut")); g && !edita)
        g->hide();
    for (const char *diverso : {"ChbME", "ChbEPP", "ChbMPR", "ChbPRPP", "ChbPR", "ChbCredPresumido"})
        caixa(QLatin1String(diverso))->setEnabled(edita && m_parametros.icmsPorRegiao);
    habilitaDependentes();
    MostraTipoProd->setEnabled(edita);
    // With stock per storage location the location is kept through "Est. Local", not typed here.
    if (configuracao.estoqueLocal)
        edit(QStringLiteral("CodLocal"))->setEnabled(false);
    for (auto &[nome, lista] : m_listas)
        lista->setEnabled(edit(nome)->isEnabled());
    ListaAplic->setEnabled(edita || e.Opcao != shell::ModoTela::Nenhum);
    Complementos->TipoLista->setEnabled(edita);
    Observacao->setEnabled(true);
    Observacao->setReadOnly(!edita);
    PHabilitaPrecos();
    if (e.limpaCampos || e.Opcao == shell::ModoTela::Nenhum)
        PageProdutos->setCurrentIndex(0);
    if (!e.foco.isEmpty())
        if (QWidget *w = findChild<QWidget *>(e.foco); w && w->isEnabled())
            w->setFocus();
}

void TFCdProd::habilitaDependentes()
{
    for (const auto &[st, cst, aliq] :
         {std::tuple{"ckPisSt", "CstPis", "AliqPis"}, std::tuple{"ckCofinsSt", "CstCofins", "AliqCofins"}}) {
        const bool livre = estado.camposHabilitados && !caixa(QLatin1String(st))->isChecked();
        edit(QLatin1String(cst))->setEnabled(livre);
        edit(QLatin1String(aliq))->setEnabled(livre);
    }
    const bool promocao = !static_cast<shell::EditorData *>(edit(QStringLiteral("DataIniPromocao")))->vazio();
    edit(QStringLiteral("DataFimPromocao"))->setEnabled(estado.camposHabilitados && promocao);
    edit(QStringLiteral("PrecoPromocional"))->setEnabled(estado.camposHabilitados && promocao);

    EntradaHabilitacao e;
    e.edita = estado.camposHabilitados;
    e.opcao = shell::FLetraModo(estado.Opcao);
    e.tipoProd = edit(QStringLiteral("TipoProd"))->text();
    e.nivel = estado.config.nivel;
    e.comMovimento = m_comMovimento;
    e.unidadesDiferem = edit(QStringLiteral("UnidadeEnt"))->text().trimmed() !=
                        edit(QStringLiteral("UnidadeSaida"))->text().trimmed();
    e.variasUnidades = m_variasUnidades;
    e.produtoBaixa = !edit(QStringLiteral("CodProdBaixa"))->text().trimmed().isEmpty();
    e.usaNfse = m_parametros.usaNFSe;
    e.atividadeNfse = !edit(QStringLiteral("CodigoAtividadeNFSe"))->text().trimmed().isEmpty();
    e.segundaMoeda = configuracao.segundaMoeda;
    e.sugestaoDigitada = configuracao.sugestaoDigitada;
    const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
    // What the kind does not carry is emptied while it is edited, so it is not saved either.
    const auto zera = [this, &e](const char *nome, bool ligado) {
        if (QLineEdit *w = edit(QLatin1String(nome))) {
            w->setEnabled(ligado);
            if (e.edita && !ligado) {
                if (auto *v = qobject_cast<shell::EditorValor *>(w); v && !v->valor().zero())
                    v->defineValor(Decimal(0));
                else if (!v && !w->text().isEmpty())
                    w->clear();
            }
        }
    };
    zera("AliqIPI", h.ipi);
    zera("ValorIPI", h.ipi);
    zera("AliqISS", h.iss);
    zera("CodProdBaixa", h.produtoBaixa);
    for (const char *n : {"FatorConvBaixa", "MultDivBaixa"})
        edit(QLatin1String(n))->setEnabled(h.fatorBaixa);
    for (const char *n : {"LblAliqIPI", "LblValorIPI"})
        if (QWidget *l = findChild<QWidget *>(QLatin1String(n)))
            l->setEnabled(h.ipi);
    if (QWidget *b = findChild<QWidget *>(QStringLiteral("btProdBaixa")))
        b->setEnabled(h.produtoBaixa);
    // The relation needs the product to deduct and a grade kind.
    if (QWidget *b = findChild<QWidget *>(QStringLiteral("btGradeBaixar")))
        b->setEnabled(h.fatorBaixa && m_parametros.controleGrade &&
                      (caixa(QStringLiteral("GradeComum"))->isChecked() ||
                       caixa(QStringLiteral("GradeEspecial"))->isChecked() ||
                       caixa(QStringLiteral("GradeComposta"))->isChecked()));
    for (const char *n : {"UnidadeEnt", "UnidadeSaida"})
        edit(QLatin1String(n))->setEnabled(h.unidades);
    for (const char *n : {"FatorConversao", "MultDivide"})
        edit(QLatin1String(n))->setEnabled(h.fatorConversao);
    edit(QStringLiteral("CodigoListaServicoNFSe"))->setEnabled(h.listaServicoNfse);
    caixa(QStringLiteral("AceitaPrecoZero"))->setEnabled(h.aceitaPrecoZero);
    edit(QStringLiteral("VlrCobrarOper"))->setEnabled(h.aceitaPrecoZero);
    edit(QStringLiteral("Sugestao"))->setEnabled(h.sugestao);
    for (const char *n : {"PrecoDolar", "CustoDolar"})
        edit(QLatin1String(n))->setEnabled(h.segundaMoeda);
    mostraCampo("CodTipoServico", h.tipoServicoVisivel);
    for (const char *n : {"CodigoAtividadeNFSe", "CodigoListaServicoNFSe"})
        mostraCampo(n, h.grupoNfseVisivel);
    if (QWidget *b = findChild<QWidget *>(QStringLiteral("BtPesqAtividadeNFSe"))) {
        b->setVisible(h.grupoNfseVisivel);
        b->setEnabled(e.edita);
    }
    for (auto &[nome, l] : m_listas)
        l->setEnabled(edit(nome)->isEnabled());
}

void TFCdProd::mostraCampo(const char *nome, bool visivel)
{
    const QString n = QLatin1String(nome);
    for (QWidget *w : {static_cast<QWidget *>(edit(n)), findChild<QWidget *>(QStringLiteral("Lbl") + n),
                       static_cast<QWidget *>(m_listas.count(n) ? m_listas.at(n) : nullptr)})
        if (w)
            w->setVisible(visivel);
}

// The switches read at creation (and the price settings read again after the settings dialog).
void TFCdProd::aplicaConfiguracao()
{
    mostraCampo("ContaCxa", configuracao.pedeContaCxa);
    for (const char *n : {"Multiplo", "UnidMultiplo"})
        mostraCampo(n, configuracao.multiplosVisivel);
    mostraCampo("ControleSerie", m_parametros.controleSerie);
    mostraCampo("VlrCobrarOper", m_parametros.controleSerie);
    caixa(QStringLiteral("AceitaPrecoZero"))->setVisible(m_parametros.controleSerie);
    mostraCampo("ControleLote", m_parametros.controleLote);
    mostraCampo("ControleReceituario", m_parametros.controleReceituario);
    for (const char *n : {"PrecoDolar", "CustoDolar"})
        mostraCampo(n, configuracao.segundaMoeda);
    const auto casas = [this](const char *nome, int n) {
        if (auto *v = m_valores.count(QLatin1String(nome)) ? m_valores.at(QLatin1String(nome)) : nullptr) {
            const Decimal atual = v->valor();
            v->defineCasas(n);
            v->defineValor(atual);
        }
    };
    for (const char *n : {"Preco", "Preco2", "Preco3", "Preco4", "PrecoMedio", "Sugestao", "PrecoMaxVenda"})
        casas(n, configuracao.decimaisPreco);
    casas("PrecoCusto", configuracao.decimaisCusto);
}

void TFCdProd::PReleConfiguracoes()
{
    FCarregaPrecosCadProd(conexao(), configuracao);
    const ParametrosProduto p = FCarregaParametrosProduto(conexao(), shell::sessaoAtual());
    // The price rules; what the form set itself stays.
    m_parametros.precoProduto = p.precoProduto;
    m_parametros.aceitaCustoZero = p.aceitaCustoZero;
    aplicaConfiguracao();
    habilitaDependentes();
}

void TFCdProd::limpaCampos()
{
    for (auto &[nome, w] : m_edits)
        w->clear();
    for (auto &[nome, c] : m_caixas)
        c->setChecked(false);
    MostraTipoProd->setCurrentIndex(-1);
    Observacao->clear();
    ListaAplic->clear();
    Complementos->defineTipoLista(0);
    static_cast<QTableWidget *>(Estatistica)->clearContents();
    modelo = ProdutoModelo{};
    m_comMovimento = m_variasUnidades = false;
    m_checagem = EstadoProduto{};
    m_descricaoGravada.clear();
    m_copiaDe.clear();
    setWindowTitle(FTituloCadProd({}, {}));
    if (estado.fracionadoMarcado)
        caixa(QStringLiteral("Fracionado"))->setChecked(true);
    // Serial and lot control start as "N" where they are in use.
    if (estado.Opcao == shell::ModoTela::Inclusao) {
        if (m_parametros.controleSerie)
            edit(QStringLiteral("ControleSerie"))->setText(QStringLiteral("N"));
        if (m_parametros.controleLote)
            edit(QStringLiteral("ControleLote"))->setText(QStringLiteral("N"));
    }
    edit(QStringLiteral("IAT"))->setText(configuracao.indicadorArredondamento);
    if (configuracao.aplicacoesVisivel)
        ListaAplic->mostra(FAplicacoes(conexao()));
}

void TFCdProd::mostraModelo(const ProdutoExibido &x)
{
    modelo = x.modelo;
    modelo.Opcao = estado.Opcao == shell::ModoTela::Inclusao ? QStringLiteral("I") : QStringLiteral("A");
    const ProdutoModelo &m = modelo;
    for (const shell::CampoCadastro &d : descricaoCadProd().campos)
        if (const auto *lugar =
                d.tipo == shell::TipoCampo::Marca ? nullptr : lugarNoModelo(modelo, d.campo)) {
            if (const auto v = m_valores.find(d.nome); v != m_valores.end())
                v->second->defineValor(numero(*lugar, d.campo));
            else
                edit(d.nome)->setText(texto(*lugar, d.campo));
        }
    edit(QStringLiteral("CodProd"))->setText(m.CodProd);
    edit(QStringLiteral("TipoProd"))->setText(m.TipoProd);
    MostraTipoProd->setCurrentIndex(QStringLiteral("TPIS").indexOf(m.TipoProd));
    edit(QStringLiteral("Descricao"))->setText(m.Descricao);
    edit(QStringLiteral("ControleSerie"))->setText(m.ControleSerie);
    edit(QStringLiteral("ControleLote"))->setText(m.ControleLote);
    edit(QStringLiteral("CodFamilia"))->setText(m.CodFamilia);
    edit(QStringLiteral("CodTipoServico"))->setText(m.CodTipoServico);
    edit(QStringLiteral("edCodFornec"))->setText(m.PrincipalFornec);
    m_valores.at(QStringLiteral("EstMinimo"))->defineValor(m.EstMinimo);
    m_valores.at(QStringLiteral("EstMaximo"))->defineValor(m.EstMaximo);
    m_valores.at(QStringLiteral("VlrCobrarOper"))->defineValor(m.VlrCobrarOper);
    m_valores.at(QStringLiteral("PrecoCusto"))->defineValor(m.PrecoCusto);
    m_valores.at(QStringLiteral("PrecoMedio"))->defineValor(m.PrecoMedio);
    m_valores.at(QStringLiteral("CustoOperc"))->defineValor(m.CustoOperc);
    m_valores.at(QStringLiteral("PrecoPromocional"))->defineValor(m.PrecoPromocional);
    for (int i = 0; i < 4; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i + 1);
        m_valores.at(QStringLiteral("Lucro") + n)->defineValor(m.Precos[std::size_t(i)].Lucro);
        m_valores.at(QStringLiteral("Preco") + n)->defineValor(m.Precos[std::size_t(i)].Preco);
        edit(QStringLiteral("DescricaoPreco") + n)->setText(m.Precos[std::size_t(i)].DescricaoPreco);
    }
    static_cast<shell::EditorData *>(edit(QStringLiteral("DataIniPromocao")))
        ->defineValor(m.DataIniPromocao.value_or(QDate()));
    static_cast<shell::EditorData *>(edit(QStringLiteral("DataFimPromocao")))
        ->defineValor(m.DataFimPromocao.value_or(QDate()));
    m_valores.at(QStringLiteral("Estoque"))->defineValor(x.estoque);
    m_valores.at(QStringLiteral("QuantBloqueada"))->defineValor(x.quantBloqueada);
    m_valores.at(QStringLiteral("Disponivel"))->defineValor(x.disponivel);
    m_valores.at(QStringLiteral("EstoqueFisico"))->defineValor(x.estoqueFisico);
    edit(QStringLiteral("MostraGrupo"))->setText(x.descricaoGrupo);
    edit(QStringLiteral("MostraFabricante"))->setText(x.descricaoFabricante);
    edit(QStringLiteral("edMostraFornec"))->setText(x.nomeFornecedor);
    edit(QStringLiteral("IAT"))->setText(configuracao.indicadorArredondamento);
    caixa(QStringLiteral("ProdBloqueado"))->setChecked(m.ProdBloqueado);
    caixa(QStringLiteral("Desativado"))->setChecked(m.Desativado);
    caixa(QStringLiteral("Fracionado"))->setChecked(m.Fracionado);
    caixa(QStringLiteral("ConsideraComissao"))->setChecked(m.ConsideraComissao);
    caixa(QStringLiteral("AceitaPrecoZero"))->setChecked(m.AceitaPrecoZero);
    caixa(QStringLiteral("UsaFarmaciaPopular"))->setChecked(m.UsaFarmaciaPopular);
    caixa(QStringLiteral("RgTipoEntrega"))->setChecked(m.TipoEntregaEntrega);
    caixa(QStringLiteral("SubsTrib"))->setChecked(m.SubsTrib);
    caixa(QStringLiteral("GradeComum"))->setChecked(m.Grade[0]);
    caixa(QStringLiteral("GradeEspecial"))->setChecked(m.Grade[1]);
    caixa(QStringLiteral("GradeComposta"))->setChecked(m.Grade[2]);
    const char *diversos[] = {"ChbME", "ChbEPP", "ChbMPR", "ChbPRPP", "ChbPR", "ChbCredPresumido"};
    for (std::size_t i = 0; i < 6; ++i)
        caixa(QLatin1String(diversos[i]))->setChecked(m.TipoDiversos[i]);
    caixa(QStringLiteral("ckPisSt"))->setChecked(texto(m.detalhe, QStringLiteral("PIS_ST")) == u"1");
    caixa(QStringLiteral("ckCofinsSt"))->setChecked(texto(m.detalhe, QStringLiteral("COFINS_ST")) == u"1");
    Observacao->setPlainText(m.Observacao);
    Complementos->defineTipoLista(m.TipoLista);
    ListaAplic->mostra(x.aplicacoesTodas, m.Aplicacoes.value_or(QStringList()));
    auto *tab = static_cast<QTableWidget *>(Estatistica);
    tab->clearContents();
    for (int i = 0; i < 3; ++i) {
        const EntradaEstatistica &s = x.entradas[std::size_t(i)];
        if (s.data.isEmpty())
            continue;
        const QString valores[] = {
            s.preco.texto(2, u','), s.data,      s.quantidade.texto(2, u','), s.numeroNf, s.codFornec,
            s.nomeFornecedor,       s.codEmpresa};
        for (int c = 0; c < 7; ++c)
            tab->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    m_descricaoGravada = m.Descricao;
    setWindowTitle(x.titulo);
    for (const shell::Aviso &a : x.avisos)
        shell::mostraMensagem(a.tipo, QStringLiteral("Atenção!"), a.texto);
    if (!x.avisos.empty())
        edit(QStringLiteral("edCodFornec"))->setText(m.PrincipalFornec);
    m_comMovimento = !m.CodProd.isEmpty() && FMovimentado(conexao(), m.CodProd, false);
    m_variasUnidades = VerificaUnidades(conexao(), modelo);
    habilitaDependentes();
}

void TFCdProd::coletaModelo()
{
    ProdutoModelo &m = modelo;
    m.Opcao = estado.Opcao == shell::ModoTela::Inclusao ? QStringLiteral("I") : QStringLiteral("A");
    m.EsquemaCodigo = configuracao.esquemaCodigo;
    for (const shell::CampoCadastro &d : descricaoCadProd().campos)
        if (auto *lugar = d.tipo == shell::TipoCampo::Marca ? nullptr : lugarNoModelo(m, d.campo)) {
            if (const auto v = m_valores.find(d.nome); v != m_valores.end())
                (*lugar)[d.campo] = v->second->valor();
            else
                (*lugar)[d.campo] = edit(d.nome)->text().trimmed();
        }
    // The warranty is a whole number of months (checked on exit); empty stores none.
    bool inteiro = false;
    const qlonglong garantia = edit(QStringLiteral("Garantia"))->text().trimmed().toLongLong(&inteiro);
    m.valores[QStringLiteral("GARANTIA")] = inteiro ? db::Valor(std::int64_t(garantia)) : db::Nulo;
    // Hidden REA fields keep what was read.
    if (!configuracao.rea) {
        m.valores.erase(QStringLiteral("ITEMPORTARIA790"));
        m.valores.erase(QStringLiteral("ITEMPORTARIAFORAUF"));
    }
    m.CodProd = edit(QStringLiteral("CodProd"))->text().trimmed();
    m.TipoProd = edit(QStringLiteral("TipoProd"))->text().trimmed();
    m.Descricao = edit(QStringLiteral("Descricao"))->text();
    m.ControleSerie = edit(QStringLiteral("ControleSerie"))->text().trimmed();
    m.ControleLote = edit(QStringLiteral("ControleLote"))->text().trimmed();
    m.CodFamilia = edit(QStringLiteral("CodFamilia"))->text().trimmed();
    m.CodTipoServico = edit(QStringLiteral("CodTipoServico"))->text().trimmed();
    m.PrincipalFornec = edit(QStringLiteral("edCodFornec"))->text().trimmed();
    m.EstMinimo = m_valores.at(QStringLiteral("EstMinimo"))->valor();
    m.EstMaximo = m_valores.at(QStringLiteral("EstMaximo"))->valor();
    m.VlrCobrarOper = m_valores.at(QStringLiteral("VlrCobrarOper"))->valor();
    m.PrecoCusto = m_valores.at(QStringLiteral("PrecoCusto"))->valor();
    m.CustoOperc = m_valores.at(QStringLiteral("CustoOperc"))->valor();
    m.PrecoPromocional = m_valores.at(QStringLiteral("PrecoPromocional"))->valor();
    for (int i = 0; i < 4; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i + 1);
        m.Precos[std::size_t(i)].Lucro = m_valores.at(QStringLiteral("Lucro") + n)->valor();
        m.Precos[std::size_t(i)].Preco = m_valores.at(QStringLiteral("Preco") + n)->valor();
        m.Precos[std::size_t(i)].DescricaoPreco =
            edit(QStringLiteral("DescricaoPreco") + n)->text().trimmed();
    }
    const auto data = [this](const char *nome) -> std::optional<QDate> {
        const QDate d = static_cast<shell::EditorData *>(edit(QLatin1String(nome)))->valor();
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    };
    m.DataIniPromocao = data("DataIniPromocao");
    m.DataFimPromocao = data("DataFimPromocao");
    m.ProdBloqueado = caixa(QStringLiteral("ProdBloqueado"))->isChecked();
    m.Desativado = caixa(QStringLiteral("Desativado"))->isChecked();
    m.Fracionado = caixa(QStringLiteral("Fracionado"))->isChecked();
    m.ConsideraComissao = caixa(QStringLiteral("ConsideraComissao"))->isChecked();
    m.AceitaPrecoZero = caixa(QStringLiteral("AceitaPrecoZero"))->isChecked();
    m.UsaFarmaciaPopular = caixa(QStringLiteral("UsaFarmaciaPopular"))->isChecked();
    m.TipoEntregaEntrega = caixa(QStringLiteral("RgTipoEntrega"))->isChecked();
    m.SubsTrib = caixa(QStringLiteral("SubsTrib"))->isChecked();
    m.Propagar = caixa(QStringLiteral("cbxPropagar"))->isChecked();
    m.Grade = {caixa(QStringLiteral("GradeComum"))->isChecked(),
               caixa(QStringLiteral("GradeEspecial"))->isChecked(),
               caixa(QStringLiteral("GradeComposta"))->isChecked()};
    const char *diversos[] = {"ChbME", "ChbEPP", "ChbMPR", "ChbPRPP", "ChbPR", "ChbCredPresumido"};
    for (std::size_t i = 0; i < 6; ++i)
        m.TipoDiversos[i] = caixa(QLatin1String(diversos[i]))->isChecked();
    m.detalhe[QStringLiteral("PIS_ST")] = std::int64_t(caixa(QStringLiteral("ckPisSt"))->isChecked() ? 1 : 0);
    m.detalhe[QStringLiteral("COFINS_ST")] =
        std::int64_t(caixa(QStringLiteral("ckCofinsSt"))->isChecked() ? 1 : 0);
    m.Observacao = Observacao->toPlainText();
    m.TipoLista = Complementos->tipoLista();
    if (configuracao.aplicacoesVisivel)
        m.Aplicacoes = ListaAplic->marcadas();
    else
        m.Aplicacoes.reset();
}

ProdutoEmFoco TFCdProd::produtoEmFoco() const
{
    ProdutoEmFoco f;
    f.opcao = shell::FLetraModo(estado.Opcao);
    if (estado.ProdutoNaTela || estado.Opcao == shell::ModoTela::Alteracao) {
        f.codProd = modelo.CodProd;
        f.modelo = &modelo;
    }
    return f;
}

bool TFCdProd::mostraResultado(const shell::Recusa &r)
{
    for (const shell::Aviso &a : r.avisos)
        shell::mostraMensagem(a.tipo, QStringLiteral("Atenção!"), a.texto);
    if (r.aceita())
        return true;
    if (!r.texto.isEmpty())
        shell::mostraMensagem(r.tipo, r.titulo.isEmpty() ? QStringLiteral("Atenção!") : r.titulo, r.texto);
    // "page/sub-page"; a page caption may hold a "/" of its own ("Preços/&Fornecedores").
    QString subpagina;
    if (!r.pagina.isEmpty())
        for (int i = 0; i < PageProdutos->count(); ++i) {
            const QString aba = PageProdutos->tabText(i);
            if (r.pagina == aba || r.pagina.startsWith(aba + u'/')) {
                PageProdutos->setCurrentIndex(i);
                subpagina = r.pagina.mid(aba.size() + 1);
            }
        }
    if (!subpagina.isEmpty())
        for (int i = 0; i < DadosTrib->count(); ++i)
            if (DadosTrib->tabText(i) == subpagina)
                DadosTrib->setCurrentIndex(i);
    if (!r.campo.isEmpty())
        if (QWidget *w = findChild<QWidget *>(r.campo)) {
            // The page that holds the field comes forward.
            for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
                if (auto *t = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                           : nullptr))
                    t->setCurrentWidget(p);
            if (QWidget *g = findChild<QWidget *>(QStringLiteral("GroupOutrasTribut"));
                g && g->isAncestorOf(w)) {
                g->show();
                g->raise();
            }
            w->setFocus();
        }
    return false;
}

void TFCdProd::PMostraDados(const QString &codigo)
{
    const auto x = FCarregaProdutoExibido(conexao(), m_exibicao, codigo, shell::FLetraModo(estado.Opcao));
    if (!x)
        return;
    mostraModelo(*x);
}

void TFCdProd::clica(B b)
{
    QPushButton *w = botao(b);
    if (!w || !w->isEnabled())
        return;
    if (ehModo(b) || b == B::Pesq) {
        const bool naTela = estado.ProdutoNaTela;
        estado.clica(b);
        if (!estado.mensagem.isEmpty())
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  estado.mensagem);
        if (estado.limpaCampos)
            limpaCampos();
        if (estado.mostraProduto && naTela)
            PMostraDados(modelo.CodProd);
        if (estado.excluiAgora) {
            const QString codigo = modelo.CodProd;
            try {
                excluiConfirmado(conexao(), codigo);
            } catch (const shell::ErroNegocio &erro) {
                shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), erro.texto());
            }
            estado.PCancelaOperacao();
            limpaCampos();
        }
        if (b == B::Pesq)
            mostraPesquisa();
        aplicaEstado();
        return;
    }
    switch (b) {
    case B::Ok:
        BtOkClick();
        return;
    case B::Cancelar:
        if (estado.perguntaAbandono() &&
            !shell::confirma(QStringLiteral("Confirmação"), shell::kMsgAbortaOperacao))
            return;
        estado.PCancelaOperacao();
        limpaCampos();
        aplicaEstado();
        return;
    case B::Sair:
        fecha();
        return;
    case B::Anterior:
    case B::Proximo:
        navega(b == B::Proximo);
        return;
    case B::CalculaCusto:
        abreCustos();
        return;
    case B::DadosEstatisticos:
        if (modelo.CodProd.isEmpty()) {
            shell::mostraMensagem(
                shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                QStringLiteral("Dados estatísticos disponíveis apenas para registros já gravados."));
            return;
        }
        PageProdutos->setCurrentIndex(PageProdutos->indexOf(Estatistica->parentWidget()));
        Estatistica->setVisible(!Estatistica->isVisible());
        return;
    case B::OutrosFornecedores:
        if (estado.Opcao == shell::ModoTela::Inclusao) {
            shell::mostraMensagem(
                shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                QStringLiteral("Para incluir demais fornecedores deste produto o registro deve estar "
                               "gravado e ser alterado."));
            return;
        }
        if (edit(QStringLiteral("edCodFornec"))->text().trimmed().isEmpty()) {
            shell::mostraMensagem(
                shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                QStringLiteral("Para incluir demais fornecedores deste produto informe\rprimeiro o "
                               "fornecedor principal."));
            return;
        }
        [[fallthrough]];
    case B::IncluirFoto:
    case B::EstLocal: {
        const QString nome = b == B::OutrosFornecedores ? QStringLiteral("OutrosFornecedores")
                             : b == B::IncluirFoto      ? QStringLiteral("IncluirFoto")
                                                        : QStringLiteral("EstLocal");
        if (abreCompanhia())
            abreCompanhia()(*this, nome);
        return;
    }
    case B::Repetir: {
        TFBuscaProduto dialogo(this);
        QString codigo;
        if (dialogo.PBuscaProduto(&conexao(), codigo) && !codigo.trimmed().isEmpty())
            PCopiaProduto(codigo);
        return;
    }
    case B::Etiqueta: {
        impressao::TFEtqPro etiquetas(conexao(), this);
        etiquetas.exec();
        return;
    }
    case B::Lista:
    case B::Procura:
        abreSelecaoProdutos(b == B::Lista ? 0 : 1);
        return;
    default:
        return;
    }
}

void TFCdProd::PCopiaProduto(const QString &codigo)
{
    auto x = FCarregaProdutoExibido(conexao(), m_exibicao, codigo, shell::FLetraModo(estado.Opcao));
    if (!x) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("Produto não localizado."));
        return;
    }
    // The other product's data become a new one: no code, nothing of its stock.
    const QString origem = x->modelo.CodProd;
    x->modelo.CodProd.clear();
    x->modelo.Desativado = false;
    x->modelo.PrecoMedio = Decimal(0);
    x->estoque = x->quantBloqueada = x->disponivel = x->estoqueFisico = Decimal(0);
    x->entradas = {};
    mostraModelo(*x);
    modelo.Opcao = QStringLiteral("I");
    m_copiaDe = origem;
    setWindowTitle(FTituloCadProd({}, modelo.Descricao, origem));
    edit(QStringLiteral("CodProd"))->clear();
    edit(QStringLiteral("TipoProd"))->setFocus();
}

void TFCdProd::BtOkClick()
{
    coletaModelo();
    // An inactive main supplier is refused at confirmation too.
    const shell::Recusa fornecedor =
        FValidaFornecedorPrincipal(conexao(), shell::FLetraModo(estado.Opcao), modelo.PrincipalFornec);
    if (fornecedor.recusada()) {
        edit(QStringLiteral("edCodFornec"))->setText(modelo.PrincipalFornec);
        mostraResultado(fornecedor);
        return;
    }
    m_checagem.okComFoco = true;
    const shell::Recusa r = FValidaProduto(conexao(), m_parametros, modelo, m_checagem);
    m_checagem.okComFoco = false;
    if (!mostraResultado(r))
        return;
    if (!modelo.Grades.temGrades() && modelo.tipoGrade() > 0) {
        const QString pergunta = FPerguntaGrade(modelo, m_checagem);
        const bool querGrade =
            !pergunta.isEmpty() && shell::confirma(QStringLiteral("Confirmação"), pergunta);
        const ConfirmacaoGrade g = FConfirmaGrade(modelo, m_checagem, querGrade);
        if (g == ConfirmacaoGrade::AbreGrade) {
            abreGrades();
            return;
        }
    }
    QString codigo;
    try {
        const GravacaoProduto gravado = PGravaProduto(conexao(), shell::sessaoAtual(), modelo);
        codigo = gravado.codProd;
        shell::mostraAvisos(gravado.avisos);
    } catch (const shell::ErroNegocio &erro) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), erro.texto());
        return;
    }
    const bool alteracao = estado.Opcao == shell::ModoTela::Alteracao;
    estado.aposGravacao();
    if (estado.limpaCampos)
        limpaCampos();
    if (alteracao && estado.Opcao == shell::ModoTela::Pesquisa)
        PMostraDados(codigo);
    aplicaEstado();
}

void TFCdProd::mostraPesquisa()
{
    EdtPesquisa->clear();
    GridProdutos->clear();
    GridProdutos->setRowCount(0);
    EdtPesquisa->setFocus();
    // The previous search again, on the product taken from it.
    if (!configuracao.manterContextoPesquisa || m_contextoTexto.isNull())
        return;
    EdtPesquisa->setText(m_contextoTexto);
    BtLocalizarClick();
    const int coluna = GridProdutos->property("colunaCodigo").toInt();
    for (int l = 0; coluna >= 0 && l < GridProdutos->rowCount(); ++l)
        if (GridProdutos->item(l, coluna) && GridProdutos->item(l, coluna)->text() == m_contextoCodigo)
            GridProdutos->selectRow(l);
}

void TFCdProd::BtLocalizarClick()
{
    PedidoPesquisaProduto p = FPedidoPesquisa(conexao(), shell::sessaoAtual(), QStringLiteral("PRODUTO"));
    p.texto = EdtPesquisa->text().trimmed();
    p.ordem = Ordenar->currentIndex();
    const db::Resultado r = FMontaConsultaProdutos(p).executaPagina(conexao(), 1, 500);
    GridProdutos->clear();
    const db::Colunas *cols = r.colunas();
    QStringList titulos;
    int colunaCodigo = -1;
    const int n = cols ? cols->quantidade() : 0;
    for (int c = 0; c < n; ++c) {
        titulos << cols->nomes().at(c);
        if (cols->nomes().at(c) == u"CODPROD" && colunaCodigo < 0)
            colunaCodigo = c;
    }
    GridProdutos->setColumnCount(n);
    GridProdutos->setHorizontalHeaderLabels(titulos);
    GridProdutos->setRowCount(r.quantidade());
    for (int l = 0; l < r.quantidade(); ++l)
        for (int c = 0; c < n; ++c)
            GridProdutos->setItem(l, c, new QTableWidgetItem(db::paraTexto(r[l].valor(c)).trimmed()));
    GridProdutos->setProperty("colunaCodigo", colunaCodigo);
    m_contextoTexto = EdtPesquisa->text();
    if (r.quantidade() > 0) {
        GridProdutos->selectRow(0);
        GridProdutos->setFocus();
    }
}

void TFCdProd::escolheNaGrade()
{
    const int coluna = GridProdutos->property("colunaCodigo").toInt();
    const int linha = GridProdutos->currentRow();
    if (coluna < 0 || linha < 0 || !GridProdutos->item(linha, coluna))
        return;
    const QString codigo = GridProdutos->item(linha, coluna)->text();
    m_contextoCodigo = codigo;
    estado.VoltaCons();
    PMostraDados(codigo);
    aplicaEstado();
}

void TFCdProd::navega(bool posterior)
{
    const OrdemNavegacao ordem =
        estado.campoPesquisado == u"Descrição" ? OrdemNavegacao::Descricao : OrdemNavegacao::Codigo;
    const auto codigo =
        FProdutoVizinho(conexao(), ordem, posterior, edit(QStringLiteral("CodProd"))->text().trimmed(),
                        edit(QStringLiteral("Descricao"))->text());
    if (!codigo) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              FMensagemSemVizinho(posterior));
        return;
    }
    PMostraDados(*codigo);
}

void TFCdProd::CalculaReferenciaClick()
{
    QString referencia = edit(QStringLiteral("Referencia"))->text();
    try {
        if (mostraResultado(CalculaReferencia(edit(QStringLiteral("CodProd"))->text(), referencia)))
            edit(QStringLiteral("Referencia"))->setText(referencia);
    } catch (const shell::ErroNegocio &erro) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), erro.texto());
    }
}

void TFCdProd::BtUnidSaidaClick()
{
    coletaModelo();
    const QString baixa = texto(modelo.valores, QStringLiteral("CODPRODBAIXA"));
    if (!baixa.isEmpty()) {
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
            QStringLiteral("Este produto não pode ter mais de uma unidade de saída pois ele está\r"
                           "configurado para baixar o estoque do produto : ") +
                shell::nomePorCodigo(conexao(), shell::pesquisaProdutos(), baixa).trimmed());
        edit(QStringLiteral("CodProdBaixa"))->setFocus();
        return;
    }
    ContextoProduto ctx;
    ctx.CodProd = modelo.CodProd;
    ctx.Descricao = modelo.Descricao;
    ctx.CodGrupo = texto(modelo.valores, QStringLiteral("CODGRUPO"));
    ctx.CodSubGrupo = texto(modelo.valores, QStringLiteral("CODSUBGRUPO"));
    ctx.TipoGrade = modelo.tipoGrade();
    ctx.SomenteLeitura = !estado.camposHabilitados;
    TFUnidPro dialogo(conexao(), modelo.Grades, ctx, this);
    dialogo.exec();
    m_variasUnidades = VerificaUnidades(conexao(), modelo);
    habilitaDependentes();
}

void TFCdProd::BtPesqAtividadeNFSeClick()
{
    TFCadAtividadeNFSe dialogo(conexao(), m_parametros.prefeitura, this);
    QString atividade = edit(QStringLiteral("CodigoAtividadeNFSe"))->text().trimmed();
    QString lista = edit(QStringLiteral("CodigoListaServicoNFSe"))->text().trimmed();
    dialogo.PSelecionaAtividade(atividade, lista);
    edit(QStringLiteral("CodigoAtividadeNFSe"))->setText(atividade);
    edit(QStringLiteral("CodigoListaServicoNFSe"))->setText(lista);
    habilitaDependentes();
    if (QLineEdit *f = edit(QStringLiteral("CodFamilia")); f->isEnabled() && f->isVisible())
        f->setFocus();
}

void TFCdProd::BtOutrasTributClick()
{
    QWidget *grupo = findChild<QWidget *>(QStringLiteral("GroupOutrasTribut"));
    grupo->show();
    grupo->raise();
    if (QLineEdit *s = edit(QStringLiteral("SegmentoIcmDiversos")); s->isEnabled())
        s->setFocus();
}

void TFCdProd::btGradeBaixarClick()
{
    coletaModelo();
    const shell::Recusa r =
        FVerificaCampo(conexao(), m_parametros, modelo, m_checagem, QStringLiteral("CodProdBaixa"));
    // The check pads (or empties) the code in the model only: a code typed without Enter ("7")
    // would reach the dialog as typed and find no grades.
    const QString baixa = texto(modelo.valores, QStringLiteral("CODPRODBAIXA"));
    edit(QStringLiteral("CodProdBaixa"))->setText(baixa);
    if (!mostraResultado(r))
        return;
    TFGradeBaixar dialogo(this);
    dialogo.FExecuta(conexao(), modelo.Grades.GradesBaixar, modelo.CodProd, baixa,
                     modelo.Grades.GradesSelecionadas, modelo.tipoGrade());
}

void TFCdProd::abreCustos()
{
    coletaModelo();
    const bool editando =
        estado.Opcao == shell::ModoTela::Inclusao || estado.Opcao == shell::ModoTela::Alteracao;
    TFCalcCust dialogo(conexao(), modelo, editando, this);
    dialogo.exec();
    m_valores.at(QStringLiteral("PrecoCusto"))->defineValor(modelo.PrecoCusto);
    for (int i = 0; i < 4; ++i)
        m_valores.at(i == 0 ? QStringLiteral("Preco") : QStringLiteral("Preco%1").arg(i + 1))
            ->defineValor(modelo.Precos[std::size_t(i)].Preco);
}

void TFCdProd::abreGrades()
{
    coletaModelo();
    ContextoProduto ctx;
    ctx.CodProd = modelo.CodProd;
    ctx.Descricao = modelo.Descricao;
    ctx.CodGrupo = texto(modelo.valores, QStringLiteral("CODGRUPO"));
    ctx.CodSubGrupo = texto(modelo.valores, QStringLiteral("CODSUBGRUPO"));
    ctx.TipoGrade = modelo.tipoGrade();
    ctx.SomenteLeitura = !estado.camposHabilitados;
    if (ctx.TipoGrade == 0)
        return;
    m_checagem.gradeConfirmada = true;
    m_checagem.gradeAnterior = ctx.TipoGrade;
    if (ctx.TipoGrade == 3)
        PExecutaModal(new TFDefAut(modelo.Grades, ctx, this));
    else
        PExecutaModal(new TFProdGrade(modelo.Grades, ctx, this));
}

bool TFCdProd::teclaFuncao(int numero)
{
    const bool precos = PageProdutos->currentIndex() == PageProdutos->indexOf(Estatistica->parentWidget());
    BotaoProduto b{};
    if (!estado.teclaFuncao(numero, precos, b) || !botao(b)->isVisible())
        return true;
    clica(b);
    return true;
}

bool TFCdProd::FTeclaF2(int &)
{
    // F2 in a coded field opens its register, so a missing row can be added on the spot.
    static const std::pair<const char *, const char *> registros[] = {
        {"CodGrupo", "Cad00003"},   {"CodSubGrupo", "Cad00004"}, {"CodLocal", "MCdLocz"},
        {"CodFabric", "Cad00011"},  {"Mensagem00", "Cad00034"},  {"Mensagem01", "Cad00034"},
        {"Mensagem02", "Cad00034"}, {"Mensagem03", "Cad00034"}};
    QWidget *foco = focusWidget();
    if (foco == edit(QStringLiteral("CodFamilia"))) {
        if (auto *b = findChild<QAbstractButton *>(QStringLiteral("btIncluiFamilia")); b && b->isEnabled())
            b->click();
        return true;
    }
    for (const auto &[campo, item] : registros)
        if (estado.camposHabilitados && foco == edit(QLatin1String(campo))) {
            const bool semAcesso = (QLatin1String(campo) == u"CodGrupo" && configuracao.semAcessoGrupo) ||
                                   (QLatin1String(campo) == u"CodSubGrupo" && configuracao.semAcessoSubGrupo);
            if (!semAcesso)
                if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin())
                    menu->executaItem(QLatin1String(item));
            return true;
        }
    return teclaFuncao(2);
}

void TFCdProd::mostraProduto(const QString &codigo)
{
    // Another window asks for a product: shown as after a search, unless an alteration is open.
    if (estado.Opcao == shell::ModoTela::Alteracao || estado.Opcao == shell::ModoTela::Inclusao)
        return;
    if (!FCarregaProdutoExibido(conexao(), m_exibicao, codigo, QStringLiteral("C")))
        return;
    estado.VoltaCons();
    PMostraDados(codigo);
    aplicaEstado();
}

void TFCdProd::mostraAoLado(const QString &controle, const QString &texto)
{
    if (QLineEdit *e = edit(controle))
        e->setText(texto);
    else if (controle == MostraTipoProd->objectName())
        MostraTipoProd->setCurrentIndex(QStringLiteral("TPIS").indexOf(texto));
}

bool TFCdProd::saidaComEnter(QWidget *campo)
{
    const QString nome = campo->objectName();
    coletaModelo();
    const QString modo = shell::FLetraModo(estado.Opcao);
    // The code (or the reference) of a product to alter, delete or consult.
    if ((nome == u"CodProd" && modo != u"I") ||
        (nome == u"Referencia" && !estado.camposHabilitados && estado.referenciaHabilitada)) {
        QString codigo = edit(QStringLiteral("CodProd"))->text().trimmed();
        bool achou = false;
        if (nome == u"Referencia") {
            if (!mostraResultado(FLocalizaPorReferencia(conexao(), edit(nome)->text(), codigo)))
                return false;
            achou = true;
        } else {
            ResultadoCodigo r = CodProdExit2(conexao(), m_parametros, modo, codigo);
            edit(QStringLiteral("CodProd"))->setText(codigo);
            if (!mostraResultado(r.resultado))
                return false;
            achou = r.encontrado;
        }
        if (!achou)
            return true;
        PMostraDados(codigo);
        estado.produtoEncontrado();
        if (estado.excluiAgora) {
            try {
                excluiConfirmado(conexao(), modelo.CodProd);
            } catch (const shell::ErroNegocio &erro) {
                shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), erro.texto());
            }
            estado.PCancelaOperacao();
            limpaCampos();
        }
        aplicaEstado();
        return estado.Opcao != shell::ModoTela::Consulta;
    }
    if (!estado.camposHabilitados)
        return true;
    shell::Recusa r;
    QString valor = edit(nome) ? edit(nome)->text() : QString();
    const shell::CampoCadastro *d = FCampoCadProd(nome);
    std::optional<QString> mostrado;
    if (d && d->verificaNoContexto) {
        ContextoCampoProduto contexto(conexao(), m_parametros, modelo, m_checagem);
        contexto.modo = modo;
        contexto.repetirRefFabric = configuracao.repetirRefFabric;
        contexto.usaECommerce = configuracao.usaECommerce;
        contexto.mostra = [this](const QString &controle, const QString &texto) {
            mostraAoLado(controle, texto);
        };
        shell::VerificacaoNoContexto v = d->verificaNoContexto(contexto, valor);
        r = v.recusa;
        mostrado = v.valor;
    }
    if (mostrado)
        valor = *mostrado;
    // The checks pad and empty codes in the model: the screen follows.
    else if (d && !m_valores.count(nome) && colunasProdutoModelo().contains(d->campo))
        valor = texto(modelo.valores, d->campo);
    if (edit(nome) && edit(nome)->text() != valor && !qobject_cast<shell::EditorValor *>(edit(nome)))
        edit(nome)->setText(valor);
    return mostraResultado(r);
}

bool TFCdProd::FTeclaEnter(int &tecla)
{
    QWidget *foco = focusWidget();
    if (GridProdutos->isVisible() && foco == GridProdutos) {
        escolheNaGrade();
        return true;
    }
    if (foco == EdtPesquisa) {
        BtLocalizarClick();
        return true;
    }
    // Enter walks the applications; from the last one to Ok.
    if (foco == ListaAplic) {
        if (!ListaAplic->avanca() && botao(B::Ok)->isEnabled())
            botao(B::Ok)->setFocus();
        return true;
    }
    // A button in focus is pressed (not a mark: Enter leaves it).
    if (auto *b = qobject_cast<QAbstractButton *>(foco); b && !qobject_cast<QCheckBox *>(foco)) {
        b->click();
        return true;
    }
    if (foco && m_edits.count(foco->objectName()) && !saidaComEnter(foco))
        return true;
    if (focusWidget() != foco)
        return true; // the check moved the focus itself
    if (foco && foco->objectName() == u"MensagemDiversos2" && fechaOutrasTributacoes())
        return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFCdProd::fechaOutrasTributacoes()
{
    QWidget *grupo = findChild<QWidget *>(QStringLiteral("GroupOutrasTribut"));
    if (!grupo || !grupo->isVisible())
        return false;
    // Left open it would hide the main set's fields the clerk goes on to.
    grupo->hide();
    if (QLineEdit *m = edit(QStringLiteral("MensagemDiversos")); m && m->isEnabled())
        m->setFocus();
    return true;
}

bool TFCdProd::FTeclaEsc(int &)
{
    ListaAberta lista = ListaAberta::Nenhuma;
    for (auto &[nome, combo] : m_listas)
        if (combo->view()->isVisible()) {
            combo->hidePopup();
            const ListaAberta tipo = listaAbertaDe(nome);
            if (tipo == ListaAberta::Segmento)
                edit(nome)->clear(); // the segment of the list that was open
            else if (tipo == ListaAberta::Nenhuma) {
                edit(nome)->clear();
                return true;
            }
            lista = tipo;
        }
    if (lista == ListaAberta::Nenhuma && MostraTipoProd->view()->isVisible()) {
        MostraTipoProd->hidePopup();
        lista = ListaAberta::TipoProd;
    }
    const RespostaEsc r = estado.esc(lista);
    if (!r.limpa.isEmpty() && edit(r.limpa))
        edit(r.limpa)->clear();
    for (const QString &f : r.foco)
        if (QWidget *w = findChild<QWidget *>(f); w && w->isEnabled()) {
            w->setFocus();
            break;
        }
    if (r.voltaPesquisa) {
        estado.PVoltarDaPesquisa();
        aplicaEstado();
        return true;
    }
    if (r.encerra) {
        if (r.pergunta && !shell::confirma(QStringLiteral("Confirmação"), shell::kMsgAbortaOperacao))
            return true;
        estado.PCancelaOperacao();
        limpaCampos();
        Estatistica->hide();
        aplicaEstado();
        return true;
    }
    if (r.fecha)
        fecha();
    return true;
}

bool TFCdProd::FPodeFechar(int &)
{
    return estado.Opcao == shell::ModoTela::Nenhum || !estado.perguntaAbandono();
}

void TFCdProd::closeEvent(QCloseEvent *evento)
{
    if (estado.perguntaAbandono() &&
        !shell::confirma(QStringLiteral("Confirmação"), shell::kMsgAbortaOperacao)) {
        evento->ignore();
        return;
    }
    // Sale units typed for a product never saved go with the abandoned inclusion.
    try {
        conexao().executar(QStringLiteral("DELETE FROM PRODUNID WHERE PRODUNID.CODPROD = ''"));
    } catch (const std::exception &) {
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

void TFCdProd::PGravaEstadoJanela()
{
    // The size and the sort item only: the data check boxes are no window state.
    const QString &caminho = caminhoEstadoJanelas();
    if (caminho.isEmpty())
        return;
    platform::EscritaIni ini(caminho);
    ini.defineValor(QStringLiteral("Largura"), QString::number(width()));
    ini.defineValor(QStringLiteral("Altura"), QString::number(height()));
    ini.defineValor(QStringLiteral("Ordenar"), QString::number(qMax(0, Ordenar->currentIndex())));
    ini.gravaSecao(objectName());
}

bool TFCdProd::eventFilter(QObject *objeto, QEvent *evento)
{
    // Esc in an open list reaches the list's window first (which closes on the shortcut check):
    // the form decides what it does.
    const QEvent::Type tipo = evento->type();
    if ((tipo == QEvent::ShortcutOverride || tipo == QEvent::KeyPress) &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        auto *w = qobject_cast<QWidget *>(objeto);
        std::vector<QComboBox *> combos{MostraTipoProd};
        for (auto &[nome, lista] : m_listas)
            combos.push_back(lista);
        for (QComboBox *combo : combos)
            if (w && combo->view()->isVisible() && combo->view()->window() == w->window()) {
                int tecla = 27;
                FTeclaEsc(tecla);
                evento->accept();
                return true;
            }
    }
    // Tab from the panel's last field closes it as Enter does (its check runs on Ok).
    if (evento->type() == QEvent::KeyPress && objeto == edit(QStringLiteral("MensagemDiversos2"))) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && fechaOutrasTributacoes())
            return true;
    }
    // Ctrl+R on the reference: the reference computed from the code.
    if (evento->type() == QEvent::KeyPress && objeto == edit(QStringLiteral("Referencia"))) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_R && (k->modifiers() & Qt::ControlModifier)) {
            CalculaReferenciaClick();
            return true;
        }
    }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

void TFCdProd::PHabilitaPrecos()
{
    if (!estado.camposHabilitados || shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual))
        return;
    // Tiers 1 to 4 and the cost (tier 5) the user's rights do not include.
    const QString direitos = FPrecosAAlterar(conexao(), shell::globais().UsuarioAtual);
    const char *precos[] = {"Preco", "Preco2", "Preco3", "Preco4", "PrecoCusto"};
    for (int faixa = 1; faixa <= 5; ++faixa)
        if (!FPodeAlterarPreco(direitos, faixa))
            edit(QLatin1String(precos[faixa - 1]))->setEnabled(false);
}

void instalaCadastroProdutos()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    // The menu keeps the open instance (shell::janelaAberta<TFCdProd>).
    forms[QStringLiteral("Cad00002")] = {
        [](shell::TMenuPrin &menu) -> QWidget * { return new TFCdProd(nullptr, &menu.dados().CnCorvane()); }};
}

} // namespace produtos
