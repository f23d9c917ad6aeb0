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
#include "products/ChecagemProduto.h"
#include "products/DescricaoCadProd.h"
#include "products/ECommerceDados.h"
#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "products/PesquisaProduto.h"
#include "products/Precos.h"
#include "products/VerificacoesProduto.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/Parceiros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/financeiro/Moeda.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>

#include <tuple>

namespace produtos {

namespace {

using shell::Botao;
using shell::EstadoCadastro;
using shell::ModoTela;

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

// The caption the form put beside an input.
QLabel *rotuloDe(QWidget *form, QWidget *campo)
{
    for (QLabel *l : form->findChildren<QLabel *>())
        if (l->buddy() == campo)
            return l;
    return nullptr;
}

// A name shown only, beside its code: read-only, never in the Enter order, neither cleared nor
// enabled with the fields (the form fills it).
QLineEdit *nomeAoLado(QWidget *campo, const char *nome, const QString &rotulo)
{
    QWidget *pai = campo->parentWidget();
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setProperty("Tag", 99);
    e->setMinimumWidth(120);
    e->setSizePolicy(QSizePolicy::Expanding, e->sizePolicy().verticalPolicy());
    if (!rotulo.isEmpty()) {
        auto *l = new QLabel(rotulo, pai);
        l->setBuddy(e);
        shell::PPoeAoLado(campo, l);
        shell::PPoeAoLado(l, e);
    } else {
        shell::PPoeAoLado(campo, e);
    }
    return e;
}

// The tab whose caption is `titulo`, or -1.
int indiceDaAba(const QTabWidget *abas, const QString &titulo)
{
    for (int i = 0; abas && i < abas->count(); ++i)
        if (abas->tabText(i) == titulo)
            return i;
    return -1;
}

// The column of a page's layout the form adds its own widgets to, before the closing stretch.
QVBoxLayout *colunaDaPagina(QWidget *pagina)
{
    return pagina ? qobject_cast<QVBoxLayout *>(pagina->layout()) : nullptr;
}

void poeNaPagina(QWidget *pagina, QWidget *w)
{
    if (QVBoxLayout *l = colunaDaPagina(pagina))
        l->insertWidget(std::max(0, l->count() - 1), w);
}

void poeNaPagina(QWidget *pagina, QLayout *novo)
{
    if (QVBoxLayout *l = colunaDaPagina(pagina))
        l->insertLayout(std::max(0, l->count() - 1), novo);
}

// The output substitution boxes with their base and ICMS percentages and the columns' suffix:
// region 00, regions 01 and 02, private persons inside and outside the state.
struct TrioSt
{
    const char *caixa, *base, *icms, *sufixo;
};
constexpr TrioSt kTriosSt[] = {
    {"SubsTribSaida", "PercBaseSubsTribSaida", "PercIcmsSubsTribSaida", ""},
    {"SubsTribSaidaReg1", "PercBaseSubsTribSaidaReg1", "PercIcmsSubsTribSaidaReg1", "R1"},
    {"SubsTribSaidaReg2", "PercBaseSubsTribSaidaReg2", "PercIcmsSubsTribSaidaReg2", "R2"},
    {"SubsTribSaidaPF", "PercBaseSubsTribSaidaPF", "PercIcmsSubsTribSaidaPF", "R3"},
    {"SubsTribSaidaPFFora", "PercBaseSubsTribSaidaPFFora", "PercIcmsSubsTribSaidaPFFora", "R4"},
};

// The "+" beside a coded field and the menu item of the register it opens.
const std::vector<std::pair<const char *, const char *>> &registrosAoLado()
{
    static const std::vector<std::pair<const char *, const char *>> r = {
        {"BtIncluiGrupo", "Cad00003"},     {"BtIncluiSubGrupo", "Cad00004"},
        {"BtIncluiLocal", "MCdLocz"},      {"BtIncluiMenTb1", "Cad00034"},
        {"BtIncluiMenTb2", "Cad00034"},    {"BtIncluiMenTb3", "Cad00034"},
        {"BtIncluiMenTb4", "Cad00034"},    {"BtIncluiMenTb5", "Cad00034"},
        {"BtIncluiMenTb6", "Cad00034"},    {"BtIncluiClassific", "Cad00005"},
        {"BtIncluiSegmento1", "Cad00030"}, {"BtIncluiSegmento2", "Cad00030"},
        {"BtIncluiSegmento3", "Cad00030"}, {"BtIncluiFabric", "Cad00011"}};
    return r;
}

} // namespace

std::function<void(TFCdProd &, const QString &)> &TFCdProd::abreCompanhia()
{
    static std::function<void(TFCdProd &, const QString &)> f;
    return f;
}

TFCdProd::TFCdProd(QWidget *parent, db::Conexao *conexao)
    : shell::TFrmCadastroBasico(&descricaoCadProd(), parent), m_conexao(conexao)
{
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
    FNivelAcesso(m_nivel);
    // The code is typed only under the typed numbering; else the save numbers it.
    PConfiguraCadastro(CampoChave(), descricaoCadProd().entidade,
                       configuracao.esquemaCodigo == CodigoDigitado);
    PageProdutos = findChild<QTabWidget *>(QStringLiteral("Paginas"));
    if (PageProdutos)
        if (const int i = indiceDaAba(PageProdutos, PaginaTributarios); i >= 0)
            DadosTrib = PageProdutos->widget(i)->findChild<QTabWidget *>();
    StatusModo = painelStatus(0);
    StatusDica = painelStatus(1);
    // Room for the hints of the modes.
    StatusModo->setFixedWidth(150);
    StatusDica->setMaximumWidth(QWIDGETSIZE_MAX);
    StatusDica->setMinimumWidth(0);
    BarraStatus()->removeWidget(StatusDica);
    BarraStatus()->addWidget(StatusDica, 1);
    StatusDica->show();
    montaExtras();
    ligaBotoes();
    aplicaConfiguracao();
    aplicaRotulos();
    for (const QString &aviso : configuracao.avisosEsquema)
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), aviso);
    if (!configuracao.avisoRea.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              configuracao.avisoRea);
    if (QComboBox *ordem = listaOrdem()) {
        ordem->addItems(configuracao.itensOrdenar);
        ordem->setCurrentIndex(configuracao.ordenar);
    }
    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antigo, QWidget *novo) {
        // Entering a coded field with a register of its own: how to add a row there.
        static const std::pair<const char *, const char *> dicas[] = {
            {"CodGrupo", "Clique no botão ao lado ou aperte F2 para incluir um Grupo."},
            {"CodSubGrupo", "Clique no botão ao lado ou aperte F2 para incluir um Sub-grupo."},
            {"CodFabric", "Clique no botão ao lado ou aperte F2 para incluir um Fabricante."},
            {"CodLocal", "Clique no botão ao lado ou aperte F2 para incluir uma Localização."}};
        bool saiu = false, entrou = false;
        for (const auto &[campo, dica] : dicas) {
            saiu = saiu || (antigo && antigo == edit(QLatin1String(campo)));
            if (novo && m_edita && novo == edit(QLatin1String(campo))) {
                StatusDica->setText(QString::fromUtf8(dica));
                entrou = true;
            }
        }
        // Left for another field (not a dialog the key opened), the hint goes with it.
        if (saiu && !entrou && novo && isAncestorOf(novo))
            StatusDica->setText(m_dicaDoEstado);
        if (auto *dica = findChild<QLabel *>(QStringLiteral("LblSairObservacao")))
            dica->setVisible(novo && novo == Observacao);
    });
    if (PageProdutos)
        connect(PageProdutos, &QTabWidget::currentChanged, this, [this](int i) {
            // Away from the first page the hint gives the product's description.
            StatusDica->setText(i == 0 ? m_dicaDoEstado : edit(QStringLiteral("Descricao"))->text());
            PHabilitaPrecos();
        });
    PLimpaCampos(this);
}

TFCdProd::~TFCdProd()
{
    // The window closed by the base's destructor moves the focus: the form's members are gone by then.
    disconnect(qApp, nullptr, this, nullptr);
}

db::Conexao &TFCdProd::conexao() const
{
    if (m_conexao)
        return *m_conexao;
    return *const_cast<TFCdProd *>(this)->CnCorvane();
}

QLineEdit *TFCdProd::edit(const QString &nome) const
{
    if (const auto m = m_mostrados.find(nome); m != m_mostrados.end())
        return m->second;
    const shell::CampoCadastro *c = FCampoCadProd(nome);
    if (!c || c->tipo == shell::TipoCampo::Marca)
        return nullptr;
    return qobject_cast<QLineEdit *>(editor(c->campo));
}

QCheckBox *TFCdProd::caixa(const QString &nome) const
{
    const shell::CampoCadastro *c = FCampoCadProd(nome);
    return c ? qobject_cast<QCheckBox *>(editor(c->campo)) : nullptr;
}

shell::EditorValor *TFCdProd::valor(const QString &nome) const
{
    return qobject_cast<shell::EditorValor *>(edit(nome));
}

bool TFCdProd::temProduto() const
{
    const EstadoCadastro e = const_cast<TFCdProd *>(this)->maquina().estado();
    return (e == EstadoCadastro::ConsultaComRegistro || e == EstadoCadastro::PesquisaEscolhida ||
            e == EstadoCadastro::AlteracaoComRegistro) &&
           !modelo.CodProd.isEmpty();
}

bool TFCdProd::edita() const
{
    return m_edita;
}

// The form's own widgets beside the described ones: the names shown beside their codes, the
// remarks, the statistics of the last entries, the applications and complements pages.
void TFCdProd::montaExtras()
{
    // Each after its code's "+", when there is one.
    const auto depoisDe = [this](const char *campo, const char *botao) -> QWidget * {
        QWidget *b = botaoDescrito(QLatin1String(botao));
        return b ? b : edit(QLatin1String(campo));
    };
    if (edit(QStringLiteral("CodGrupo")))
        m_mostrados[QStringLiteral("MostraGrupo")] = nomeAoLado(
            depoisDe("CodGrupo", "BtIncluiGrupo"), "MostraGrupo", QStringLiteral("Descrição do Grupo:"));
    if (QLineEdit *fornec = edit(QStringLiteral("edCodFornec"))) {
        QWidget *depois = botaoDescrito(QStringLiteral("btIncluiFornece"));
        m_mostrados[QStringLiteral("edMostraFornec")] =
            nomeAoLado(depois ? depois : fornec, "edMostraFornec", QString());
        m_mostrados[QStringLiteral("edMostraFornec")]->setToolTip(QStringLiteral("Nome do Fornecedor"));
    }
    if (edit(QStringLiteral("CodFabric"))) {
        m_mostrados[QStringLiteral("MostraFabricante")] =
            nomeAoLado(depoisDe("CodFabric", "BtIncluiFabric"), "MostraFabricante", QString());
        m_mostrados[QStringLiteral("MostraFabricante")]->setToolTip(QStringLiteral("Nome do Fabricante"));
    }
    for (const auto &[nome, e] : m_mostrados)
        if (QLineEdit *codigo = edit(nome == u"MostraGrupo"      ? QStringLiteral("CodGrupo")
                                     : nome == u"edMostraFornec" ? QStringLiteral("edCodFornec")
                                                                 : QStringLiteral("CodFabric")))
            // Erasing the code erases its name.
            connect(codigo, &QLineEdit::textEdited, e, [e = e](const QString &t) {
                if (t.trimmed().isEmpty())
                    e->clear();
            });

    QWidget *precos = nullptr, *pessoais = nullptr;
    if (PageProdutos) {
        if (const int i = indiceDaAba(PageProdutos, PaginaPrecos); i >= 0)
            precos = PageProdutos->widget(i);
        if (const int i = indiceDaAba(PageProdutos, PaginaPessoais); i >= 0)
            pessoais = PageProdutos->widget(i);
    }
    // The second-currency price converted, beside its cost.
    if (QLineEdit *custo = edit(QStringLiteral("CustoDolar"))) {
        m_dolarReal = new QLabel(custo->parentWidget());
        m_dolarReal->setObjectName(QStringLiteral("LDolarReal"));
        m_dolarReal->setProperty("Tag", 99);
        shell::PPoeAoLado(custo, m_dolarReal);
        for (const char *n : {"PrecoDolar", "CustoDolar"})
            connect(edit(QLatin1String(n)), &QLineEdit::textChanged, this, [this] { mostraDolarReal(); });
    }
    // Prices page: the statistics of the last entries below the prices, shown by F9.
    Estatistica = new QTableWidget(3, 7, precos);
    Estatistica->setObjectName(QStringLiteral("Estatistica"));
    Estatistica->setProperty("Tag", 99);
    Estatistica->setHorizontalHeaderLabels({QStringLiteral("Preço"), QStringLiteral("Data"),
                                            QStringLiteral("Quantidade"), QStringLiteral("Nota"),
                                            QStringLiteral("Fornecedor"), QStringLiteral("Nome"),
                                            QStringLiteral("Empresa")});
    Estatistica->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Estatistica->setFocusPolicy(Qt::NoFocus);
    Estatistica->horizontalHeader()->setStretchLastSection(true);
    Estatistica->setMaximumHeight(110);
    Estatistica->hide();
    poeNaPagina(precos, Estatistica);

    // Campos Pessoais: the remarks too; while they have the focus Enter is a new line, Tab leaves.
    Observacao = new QPlainTextEdit(pessoais);
    Observacao->setObjectName(QStringLiteral("Observacao"));
    Observacao->setTabChangesFocus(true);
    Observacao->setProperty("Tag", 99);
    Observacao->setMinimumHeight(90);
    auto *linha = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Observação:"), pessoais);
    rotulo->setBuddy(Observacao);
    linha->addWidget(rotulo, 0, Qt::AlignTop);
    linha->addWidget(Observacao, 1);
    auto *sair = new QLabel(QStringLiteral("Para sair \ndo campo \nTecle <TAB>."), pessoais);
    sair->setObjectName(QStringLiteral("LblSairObservacao"));
    sair->hide();
    linha->addWidget(sair, 0, Qt::AlignTop);
    poeNaPagina(pessoais, linha);

    ListaAplic = new TPaginaAplicacoes;
    if (configuracao.aplicacoesVisivel)
        adicionaPagina(QStringLiteral("&Aplicações"), ListaAplic);
    Complementos = new TPaginaComplementos;
    // A letter of its own, as the other pages have and none of the menu bar's, so that it is reached
    // from the keyboard.
    adicionaPagina(QStringLiteral("Comp&lementos"), Complementos);
    if (!configuracao.aplicacoesVisivel)
        ListaAplic->setParent(this), ListaAplic->hide();
    if (DadosTrib) {
        DadosTrib->setTabVisible(indiceDaAba(DadosTrib, SubpaginaSubstituicao), configuracao.subsTribSaida);
        DadosTrib->setTabVisible(indiceDaAba(DadosTrib, SubpaginaOutros), m_parametros.importaCfop);
    }

    // Free fields: the captions of the settings; the unnamed ones hidden.
    for (int i = 0; i < 4; ++i) {
        const QString nome = QStringLiteral("EdCampoLivre%1").arg(i + 1);
        const QString legenda = configuracao.camposLivres[std::size_t(i)];
        if (QLabel *l = rotuloDe(this, edit(nome)))
            l->setText(legenda + u':');
        mostraCampo(nome.toLatin1().constData(), !legenda.isEmpty());
    }
    mostraCampo("IAT", !configuracao.indicadorArredondamento.isEmpty());
    mostraCampo("EstoqueFisico", m_exibicao.controleEntrega);
    mostraCampo("ItemPortaria790", configuracao.rea);
    mostraCampo("ItemPortariaForaUF", configuracao.rea);
    caixa(QStringLiteral("ConsideraComissao"))->setVisible(configuracao.usaNetworkMarketing);
    caixa(QStringLiteral("UsaFarmaciaPopular"))->setVisible(configuracao.controlaFarmaciaPopular);
    // Figures only shown.
    for (const shell::CampoCadastro &d : descricaoCadProd().campos)
        if (FSoExibido(d))
            if (QLineEdit *e = edit(d.nome)) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            }
    edit(QStringLiteral("Referencia"))
        ->setToolTip(QStringLiteral("Pressione CTRL+R para referência calculada"));
    // Ticking it says what it does to the other branches.
    if (QCheckBox *propagar = caixa(QStringLiteral("cbxPropagar")))
        connect(propagar, &QCheckBox::clicked, this, [](bool marcado) {
            if (marcado)
                shell::mostraMensagem(
                    shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                    QStringLiteral("ATENÇÃO: Todos os preços das outras filiais serão atualizados."));
        });
    for (QWidget *w : {static_cast<QWidget *>(edit(QStringLiteral("IAT"))),
                       static_cast<QWidget *>(rotuloDe(this, edit(QStringLiteral("IAT"))))})
        if (w)
            w->setToolTip(QStringLiteral("Indicador de Arredondamento ou Truncamento"));
    if (QCheckBox *desativado = caixa(QStringLiteral("Desativado"))) {
        connect(desativado, &QCheckBox::toggled, desativado, [desativado](bool marcado) {
            desativado->setStyleSheet(marcado ? QStringLiteral("color: red") : QString());
        });
        connect(desativado, &QCheckBox::clicked, this, [this](bool marcado) { DesativadoClick(marcado); });
    }
    if (QCheckBox *fracionado = caixa(QStringLiteral("Fracionado")))
        connect(fracionado, &QCheckBox::clicked, this,
                [this] { DesativadoClick(caixa(QStringLiteral("Desativado"))->isChecked()); });
}

void TFCdProd::ligaBotoes()
{
    ligaBotao(QStringLiteral("BtProcura"), [] { abreSelecaoProdutos(1); });
    ligaBotao(QStringLiteral("BtDadosEstatisticos"), [this] {
        if (modelo.CodProd.isEmpty()) {
            shell::mostraMensagem(
                shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                QStringLiteral("Dados estatísticos disponíveis apenas para registros já gravados."));
            return;
        }
        PageProdutos->setCurrentIndex(indiceDaAba(PageProdutos, PaginaPrecos));
        Estatistica->setVisible(!Estatistica->isVisible());
    });
    ligaBotao(QStringLiteral("CalculaCusto"), [this] { abreCustos(); });
    ligaBotao(QStringLiteral("OutrosFornecedores"), [this] {
        if (Modo() == ModoTela::Inclusao) {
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
        if (abreCompanhia())
            abreCompanhia()(*this, QStringLiteral("OutrosFornecedores"));
    });
    for (const auto &[botao, companhia] :
         {std::pair{"BtIncluirFoto", "IncluirFoto"}, std::pair{"BbEstLocal", "EstLocal"},
          std::pair{"BtConfig", "Config"}})
        ligaBotao(QLatin1String(botao), [this, nome = QLatin1String(companhia)] {
            if (abreCompanhia())
                abreCompanhia()(*this, nome);
        });
    ligaBotao(QStringLiteral("BtRepetir"), [this] {
        TFBuscaProduto dialogo(this);
        QString codigo;
        if (dialogo.PBuscaProduto(&conexao(), codigo) && !codigo.trimmed().isEmpty())
            PCopiaProduto(codigo);
    });
    ligaBotao(QStringLiteral("BtEtiqueta"), [this] {
        impressao::TFEtqPro etiquetas(conexao(), this);
        etiquetas.exec();
    });
    ligaBotao(QStringLiteral("btDadosECommerce"),
              [this] { TFCadProdutoECom::PMostraProduto(produtoEmFoco().codProd, CnCorvane()); });
    ligaBotao(QStringLiteral("btIncluiFamilia"), [this] {
        shell::janelaUnica<TFormFamiliasProdutos>([this] {
            return new TFormFamiliasProdutos(this);
        })->mostra();
    });
    // Products may not include suppliers: the program sets how the register opens.
    ligaBotao(QStringLiteral("btIncluiFornece"), [] {
        if (cadastros::abreCadastroFornecedores())
            cadastros::abreCadastroFornecedores()();
    });
    ligaBotao(QStringLiteral("BtPesqAtividadeNFSe"), [this] { BtPesqAtividadeNFSeClick(); });
    // The registers of the coded fields, each opened as its menu item does.
    for (const auto &[botao, item] : registrosAoLado())
        ligaBotao(QLatin1String(botao), [item = QLatin1String(item)] {
            if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin())
                menu->executaItem(item);
        });
    ligaBotao(QStringLiteral("btGrade"), [this] { abreGrades(); });
    ligaBotao(QStringLiteral("btGradeBaixar"), [this] { btGradeBaixarClick(); });
    ligaBotao(QStringLiteral("BtUnidSaida"), [this] { BtUnidSaidaClick(); });
    ligaBotao(QStringLiteral("btProdBaixa"), [this] {
        const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(this, &conexao());
        if (!escolhido)
            return;
        // The choice goes on as a code typed and left with Enter: checked, the focus moving on.
        QLineEdit *baixa = edit(QStringLiteral("CodProdBaixa"));
        baixa->setText(escolhido->codProd);
        baixa->setFocus();
        int tecla = 13;
        FormKeyDown(tecla);
        UltimaTecla = 0;
    });
    ligaBotao(QStringLiteral("CalculaReferencia"), [this] { CalculaReferenciaClick(); });
    ligaBotao(QStringLiteral("btIcmsPorEmpresa"), [this] {
        coletaModelo();
        TFCadIcmsProdutoEmpresa dialogo(this, &conexao());
        modelo.TributacaoEmpresas = dialogo.FExecuta(modelo.TributacaoEmpresas, modelo.CodProd);
    });
    ligaBotao(QStringLiteral("BtOutrasTribut"), [this] { BtOutrasTributClick(); });
    // Ticking "Farmácia Popular" asks for the bar code at once; the box stays as the clerk left it.
    connect(caixa(QStringLiteral("UsaFarmaciaPopular")), &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado)
            shell::mostraRecusa(this, FValidaFarmaciaPopular(configuracao.controlaFarmaciaPopular, true,
                                                             edit(QStringLiteral("Referencia"))->text()));
    });
    if (QPushButton *b = botaoDescrito(QStringLiteral("btGradeBaixar")))
        b->setVisible(m_parametros.controleGrade && m_parametros.modoOtica);
    if (QPushButton *b = botaoDescrito(QStringLiteral("btIcmsPorEmpresa")))
        b->setVisible(configuracao.tributacaoIcmsEmpresa);
    if (QPushButton *b = botaoDescrito(QStringLiteral("BtConfig")))
        b->setVisible(configuracao.botaoConfig);
    if (QPushButton *b = botaoDescrito(QStringLiteral("btDadosECommerce")))
        b->setVisible(configuracao.botaoECommerce);
    if (QPushButton *b = botaoDescrito(QStringLiteral("btExportar")))
        b->hide(); // no secondary database in this installation
    // Enter goes from the last field to Ok; the register's own buttons answer a click or their key.
    for (const shell::BotaoCadastro &d : descricaoCadProd().botoes)
        if (QPushButton *b = botaoDescrito(d.nome))
            b->setFocusPolicy(Qt::ClickFocus);
    // The mode keys press their button while it is enabled, also while the search grid hides it
    // (F2 first opens the register of a coded field in focus).
    const shell::OpcoesMaquina opcoes = shell::FOpcoesMaquina(descricaoCadProd());
    for (const shell::BotaoBarra &lugar : descricaoCadProd().barra)
        if (lugar.proprio.isEmpty() && opcoes.tecla(lugar.botao) > 2 && botao(lugar.botao))
            defineTeclaF(opcoes.tecla(lugar.botao), botao(lugar.botao), Pressiona::Habilitado);
    // The kind is entered right after the code, though it sits at the end of its row.
    setTabOrder(edit(QStringLiteral("CodProd")), edit(QStringLiteral("TipoProd")));
    if (QComboBox *tipos = listaAoLado(QStringLiteral("TipoProd")))
        setTabOrder(edit(QStringLiteral("TipoProd")), tipos);
    // Typed values other controls follow (a display sets them all first, then applies the rules).
    for (const char *n : {"TipoProd", "UnidadeEnt", "UnidadeSaida", "CodProdBaixa", "CodigoAtividadeNFSe"})
        connect(edit(QLatin1String(n)), &QLineEdit::textEdited, this, [this] { habilitaDependentes(); });
    if (QComboBox *tipo = listaAoLado(QStringLiteral("TipoProd")))
        connect(tipo, &QComboBox::activated, this, [this] { habilitaDependentes(); });
    // One grade kind at a time, and only when the checks allow it.
    static const char *const tipos[] = {"GradeComum", "GradeEspecial", "GradeComposta"};
    for (int k = 0; k < 3; ++k)
        connect(caixa(QLatin1String(tipos[k])), &QCheckBox::clicked, this, [this, k](bool marcado) {
            for (int o = 0; o < 3; ++o)
                if (o != k && marcado)
                    caixa(QLatin1String(tipos[o]))->setChecked(false);
            coletaModelo();
            if (marcado)
                mostraResultado(FPodeMarcarGrade(conexao(), m_parametros, modelo, k + 1));
            for (int o = 0; o < 3; ++o)
                caixa(QLatin1String(tipos[o]))->setChecked(modelo.Grade[std::size_t(o)]);
            habilitaDependentes();
        });
    // PIS and COFINS under substitution: rate 0 and CST "99", both locked; unticked, the CST emptied.
    for (const auto &[st, cst, aliq] :
         {std::tuple{"ckPisSt", "CstPis", "AliqPis"}, std::tuple{"ckCofinsSt", "CstCofins", "AliqCofins"}})
        connect(caixa(QLatin1String(st)), &QCheckBox::clicked, this, [this, cst, aliq](bool marcado) {
            QString codigo = edit(QLatin1String(cst))->text();
            Decimal aliquota = valor(QLatin1String(aliq))->valor();
            PAplicaSt(marcado, codigo, aliquota);
            edit(QLatin1String(cst))->setText(codigo);
            valor(QLatin1String(aliq))->defineValor(aliquota);
            habilitaDependentes();
        });
    // An output substitution box unticked zeroes its percentages; they are typed only while it is ticked.
    for (const TrioSt &t : kTriosSt)
        connect(caixa(QLatin1String(t.caixa)), &QCheckBox::clicked, this, [this, t](bool marcado) {
            if (!marcado)
                for (const char *n : {t.base, t.icms})
                    valor(QLatin1String(n))->defineValor(Decimal(0));
            habilitaDependentes();
        });
    // A product has either an IPI rate or a fixed IPI value: typing one above zero zeroes the other.
    for (const bool aliquota : {true, false})
        connect(edit(QLatin1String(aliquota ? "AliqIPI" : "ValorIPI")), &QLineEdit::textEdited, this,
                [this, aliquota] {
                    ProdutoModelo m;
                    m.valores[QStringLiteral("ALIQIPI")] = valor(QStringLiteral("AliqIPI"))->valor();
                    m.valores[QStringLiteral("VALORIPI")] = valor(QStringLiteral("ValorIPI"))->valor();
                    PAplicaIpi(m, aliquota);
                    const QString outro = aliquota ? QStringLiteral("ValorIPI") : QStringLiteral("AliqIPI");
                    const Decimal fica = db::paraDecimal(m.valores[outro.toUpper()]);
                    if (valor(outro)->valor() != fica)
                        valor(outro)->defineValor(fica);
                });
    // The internal rate and segment of ICMS on the profit margin follow a margin above zero.
    connect(edit(QStringLiteral("PercIcmMargemLucro")), &QLineEdit::textChanged, this,
            [this] { habilitaDependentes(); });
    // A promotion needs its start date: without it no end date nor promotional price.
    connect(edit(QStringLiteral("DataIniPromocao")), &QLineEdit::textChanged, this, [this] {
        if (static_cast<shell::EditorData *>(edit(QStringLiteral("DataIniPromocao")))->vazio() && m_edita) {
            edit(QStringLiteral("DataFimPromocao"))->clear();
            valor(QStringLiteral("PrecoPromocional"))->defineValor(Decimal(0));
        }
        habilitaDependentes();
    });
}

void TFCdProd::mostraCampo(const char *nome, bool visivel)
{
    const QString n = QLatin1String(nome);
    QWidget *e = edit(n);
    for (QWidget *w :
         {e, e ? static_cast<QWidget *>(rotuloDe(this, e)) : nullptr, static_cast<QWidget *>(listaAoLado(n))})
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
    for (const char *n : {"PercIcmMargemLucro", "AliqInternaIcmLucro", "SegmentoIcmLucro"})
        mostraCampo(n, configuracao.icmsLucro);
    if (QPushButton *b = botaoDescrito(QStringLiteral("BtIncluiSegmento2")))
        b->setVisible(configuracao.icmsLucro);
    for (const char *n : {"PrecoDolar", "CustoDolar"})
        mostraCampo(n, configuracao.segundaMoeda);
    const auto casas = [this](const char *nome, int n) {
        if (shell::EditorValor *v = valor(QLatin1String(nome))) {
            const Decimal atual = v->valor();
            v->defineCasas(n);
            v->defineValor(atual);
        }
    };
    for (const char *n : {"Preco", "Preco2", "Preco3", "Preco4", "PrecoMedio", "Sugestao", "PrecoMaxVenda"})
        casas(n, configuracao.decimaisPreco);
    casas("PrecoCusto", configuracao.decimaisCusto);
}

void TFCdProd::aplicaRotulos()
{
    // Region 00 named by the installation; the second currency's fields by its name.
    const auto rotulo = [this](const char *campo, const QString &texto) {
        if (QLabel *l = rotuloDe(this, edit(QLatin1String(campo))))
            l->setText(texto);
    };
    if (const QString &r = configuracao.regiao00; !r.isEmpty()) {
        rotulo("AliqIcmsReg00", QStringLiteral("Aliq. Icms ") + r);
        rotulo("BaseIcmsReg00", QStringLiteral("Base Icms ") + r);
        rotulo("CodTribut00", QStringLiteral("Cód. Tribut. ") + r);
        rotulo("Mensagem00", QStringLiteral("Mensagem ") + r);
        caixa(QStringLiteral("SubsTribSaida"))->setText(QStringLiteral("Icms Subs. Tribut. Saída ") + r);
        rotulo("PercBaseSubsTribSaida", QStringLiteral("% Base ST ") + r);
        rotulo("PercIcmsSubsTribSaida", QStringLiteral("% Icms ST ") + r);
        rotulo("SegmSubTrib", QStringLiteral("Segmento ST ") + r);
    }
    if (const QString &m = configuracao.nomeSegundaMoeda; !m.isEmpty()) {
        rotulo("PrecoDolar", QStringLiteral("Preço ") + m);
        rotulo("CustoDolar", QStringLiteral("Custo ") + m);
    }
    // The activity is named by the branch's NFS-e layout.
    rotulo("CodigoAtividadeNFSe", FRotuloAtividade(m_parametros.prefeitura) + u':');
    mostraDolarReal();
}

void TFCdProd::mostraDolarReal()
{
    if (!m_dolarReal)
        return;
    m_dolarReal->setVisible(configuracao.segundaMoeda);
    if (!configuracao.segundaMoeda)
        return;
    const QString nome =
        configuracao.nomeSegundaMoeda.isEmpty() ? QStringLiteral("Dolar") : configuracao.nomeSegundaMoeda;
    Decimal real(0);
    try {
        real =
            FConverteMoeda(conexao(), shell::sessaoAtual(), QStringLiteral("01"), configuracao.codMoedaDolar,
                           shell::globais().DataMovAtual, valor(QStringLiteral("PrecoDolar"))->valor());
    } catch (const shell::ErroNegocio &) {
        // No rate for the day: the converted price is shown as nothing yet.
    }
    m_dolarReal->setText(QStringLiteral("Preço ") + nome + QStringLiteral(" Conv. Real ") +
                         real.texto(2, u','));
}

void TFCdProd::PReleConfiguracoes()
{
    FCarregaPrecosCadProd(conexao(), configuracao);
    const ParametrosProduto p = FCarregaParametrosProduto(conexao(), shell::sessaoAtual());
    // The price rules; what the form set itself stays.
    m_parametros.precoProduto = p.precoProduto;
    m_parametros.calcTxLucro = p.calcTxLucro;
    m_parametros.aceitaCustoZero = p.aceitaCustoZero;
    aplicaConfiguracao();
    aplicaRotulos();
    habilitaDependentes();
}

// ---------------------------------------------------------------- states

void TFCdProd::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this)
        return;
    m_edita = habilita;
    const ModoTela m = Modo();
    for (const char *exibe :
         {"Estoque", "QuantBloqueada", "Disponivel", "EstoqueFisico", "PrecoMedio", "IAT"})
        edit(QLatin1String(exibe))->setEnabled(false);
    if (habilita) {
        // Deactivating belongs to the full level, never to a new product.
        caixa(QStringLiteral("Desativado"))
            ->setEnabled(m != ModoTela::Inclusao &&
                         (shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual) || m_nivel == u"3"));
        caixa(QStringLiteral("Fracionado"))->setEnabled(configuracao.controlaFracionado);
        edit(QStringLiteral("ControleSerie"))->setEnabled(m_parametros.controleSerie);
        edit(QStringLiteral("ControleLote"))->setEnabled(m_parametros.controleLote);
        edit(QStringLiteral("ControleReceituario"))->setEnabled(m_parametros.controleReceituario);
        for (const char *g : {"GradeComum", "GradeEspecial", "GradeComposta"})
            caixa(QLatin1String(g))->setEnabled(m_parametros.controleGrade);
        // Regions 01 to 03 and the miscellaneous sets only with ICMS per region.
        for (const char *regional :
             {"AliqIcmsReg01",      "BaseIcmsReg01",     "CodTribut01",        "Mensagem01",
              "AliqIcmsReg02",      "BaseIcmsReg02",     "CodTribut02",        "Mensagem02",
              "AliqIcmsReg03",      "BaseIcmsReg03",     "CodTribut03",        "Mensagem03",
              "AliqIcmsDiversos",   "BaseIcmsDiversos",  "CodTributDiversos",  "MensagemDiversos",
              "AliqIcmsDiversos2",  "BaseIcmsDiversos2", "CodTributDiversos2", "MensagemDiversos2",
              "SegmentoIcmDiversos"})
            edit(QLatin1String(regional))->setEnabled(m_parametros.icmsPorRegiao);
        for (const char *diverso : {"ChbME", "ChbEPP", "ChbMPR", "ChbPRPP", "ChbPR", "ChbCredPresumido"})
            caixa(QLatin1String(diverso))->setEnabled(m_parametros.icmsPorRegiao);
        // With stock per storage location the location is kept through "Est. Local", not typed here.
        if (configuracao.estoqueLocal)
            edit(QStringLiteral("CodLocal"))->setEnabled(false);
    }
    // The code of Alteração and Consulta may also be found by its reference (Tab from the code).
    if (QLineEdit *ref = edit(QStringLiteral("Referencia")); ref && !habilita)
        ref->setEnabled(maquina().estado() == EstadoCadastro::AguardaChave &&
                        (m == ModoTela::Alteracao || m == ModoTela::Consulta));
    // Why "Fracionado" stays off, while a product is edited.
    caixa(QStringLiteral("Fracionado"))
        ->setToolTip(
            habilita && !configuracao.controlaFracionado
                ? QStringLiteral("Para habilitar marque a opção \"Controla Venda de Produto Fracionado\" "
                                 "\rno Cadastro de Parâmetros Locais.")
                : QString());
    ListaAplic->setEnabled(habilita || m != ModoTela::Nenhum);
    Complementos->TipoLista->setEnabled(habilita);
    Observacao->setReadOnly(!habilita);
    Observacao->setFocusPolicy(habilita ? Qt::StrongFocus : Qt::ClickFocus);
    habilitaDependentes();
    PHabilitaPrecos();
    aplicaBotoesProprios();
}

void TFCdProd::habilitaDependentes()
{
    const bool ed = m_edita;
    for (const auto &[st, cst, aliq] :
         {std::tuple{"ckPisSt", "CstPis", "AliqPis"}, std::tuple{"ckCofinsSt", "CstCofins", "AliqCofins"}}) {
        const bool livre = ed && !caixa(QLatin1String(st))->isChecked();
        edit(QLatin1String(cst))->setEnabled(livre);
        edit(QLatin1String(aliq))->setEnabled(livre);
    }
    // A field with its caption and the list beside it, enabled while editing when `ligado`.
    const auto liga = [this, ed](const char *nome, bool ligado) {
        const QString n = QLatin1String(nome);
        QLineEdit *e = edit(n);
        e->setEnabled(ed && ligado);
        if (QLabel *l = rotuloDe(this, e))
            l->setEnabled(ligado);
        if (QComboBox *c = listaAoLado(n))
            c->setEnabled(ed && ligado);
    };
    for (const TrioSt &t : kTriosSt)
        for (const char *n : {t.base, t.icms})
            liga(n, caixa(QLatin1String(t.caixa))->isChecked());
    const bool margem = valor(QStringLiteral("PercIcmMargemLucro"))->valor() > Decimal(0);
    for (const char *n : {"AliqInternaIcmLucro", "SegmentoIcmLucro"})
        liga(n, margem);
    const bool promocao = !static_cast<shell::EditorData *>(edit(QStringLiteral("DataIniPromocao")))->vazio();
    edit(QStringLiteral("DataFimPromocao"))->setEnabled(ed && promocao);
    edit(QStringLiteral("PrecoPromocional"))->setEnabled(ed && promocao);

    EntradaHabilitacao e;
    e.edita = ed;
    e.opcao = shell::FLetraModo(Modo());
    e.tipoProd = edit(QStringLiteral("TipoProd"))->text();
    e.nivel = m_nivel;
    e.comMovimento = m_comMovimento;
    e.unidadesDiferem = edit(QStringLiteral("UnidadeEnt"))->text().trimmed() !=
                        edit(QStringLiteral("UnidadeSaida"))->text().trimmed();
    e.variasUnidades = m_variasUnidades;
    e.produtoBaixa = !edit(QStringLiteral("CodProdBaixa"))->text().trimmed().isEmpty();
    e.usaNfse = m_parametros.usaNFSe;
    const QString atividade = edit(QStringLiteral("CodigoAtividadeNFSe"))->text().trimmed();
    e.atividadeNfse = !atividade.isEmpty();
    // The service list opens for an activity that has items, as it is typed or shown.
    if (m_parametros.usaNFSe && atividade != m_atividadeLida) {
        m_atividadeLida = atividade;
        m_listaDaAtividade = !PCarregaListaServicos(conexao(), atividade).empty();
    }
    e.listaDaAtividade = m_listaDaAtividade;
    e.segundaMoeda = configuracao.segundaMoeda;
    e.sugestaoDigitada = configuracao.sugestaoDigitada;
    const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
    // What the kind does not carry is emptied while it is edited, so it is not saved either.
    const auto zera = [this, ed](const char *nome, bool ligado) {
        if (QLineEdit *w = edit(QLatin1String(nome))) {
            w->setEnabled(ligado);
            if (ed && !ligado) {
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
    for (const char *n : {"AliqIPI", "ValorIPI"})
        if (QLabel *l = rotuloDe(this, edit(QLatin1String(n))))
            l->setEnabled(h.ipi);
    if (QWidget *b = botaoDescrito(QStringLiteral("btProdBaixa")))
        b->setEnabled(h.produtoBaixa);
    // The relation needs the product to deduct and a grade kind.
    if (QWidget *b = botaoDescrito(QStringLiteral("btGradeBaixar")))
        b->setEnabled(h.fatorBaixa && m_parametros.controleGrade &&
                      (caixa(QStringLiteral("GradeComum"))->isChecked() ||
                       caixa(QStringLiteral("GradeEspecial"))->isChecked() ||
                       caixa(QStringLiteral("GradeComposta"))->isChecked()));
    if (QWidget *b = botaoDescrito(QStringLiteral("btGrade")))
        b->setEnabled(ed && m_parametros.controleGrade);
    if (QWidget *b = botaoDescrito(QStringLiteral("BtOutrasTribut")))
        b->setEnabled(ed && m_parametros.icmsPorRegiao);
    // The sale units are looked at for a product on screen too.
    if (QWidget *b = botaoDescrito(QStringLiteral("BtUnidSaida")))
        b->setEnabled(ed || temProduto());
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
    // Layouts 1 and 3 take an activity without a service list.
    mostraCampo("CodigoAtividadeNFSe", h.grupoNfseVisivel);
    mostraCampo("CodigoListaServicoNFSe",
                h.grupoNfseVisivel && FListaServicoVisivel(m_parametros.prefeitura));
    if (QWidget *b = botaoDescrito(QStringLiteral("BtPesqAtividadeNFSe"))) {
        b->setVisible(h.grupoNfseVisivel);
        b->setEnabled(ed);
    }
}

void TFCdProd::PMostraBotoes()
{
    // Last of a new state's steps: the fields' own rules over what the state enabled.
    habilitaDependentes();
    PHabilitaPrecos();
    aplicaBotoesProprios();
    const EstadoCadastro e = maquina().estado();
    const ModoTela m = Modo();
    QString dica;
    if (e == EstadoCadastro::AguardaChave && (m == ModoTela::Alteracao || m == ModoTela::Consulta))
        dica = QStringLiteral("Tecle Tab para Localizar Pela Referência");
    else if (e == EstadoCadastro::PesquisaGrade)
        dica =
            QStringLiteral("Pressione <Enter> ou clique duas vezes para consultar os dados.     <ESC> Volta");
    m_dicaDoEstado = dica;
    StatusDica->setText(
        PageProdutos && PageProdutos->currentIndex() > 0 ? edit(QStringLiteral("Descricao"))->text() : dica);
    if (m == ModoTela::Consulta && e == EstadoCadastro::AguardaChave)
        m_campoPesquisado = QStringLiteral("Código");
    else if (e == EstadoCadastro::PesquisaGrade)
        m_campoPesquisado = QStringLiteral("Descrição");
    if (QLineEdit *ref = edit(QStringLiteral("Referencia")); ref && !m_edita)
        ref->setEnabled(e == EstadoCadastro::AguardaChave &&
                        (m == ModoTela::Alteracao || m == ModoTela::Consulta));
    // The statistics go with the product they were shown for.
    if (e == EstadoCadastro::Ocioso)
        Estatistica->hide();
    // The search grid takes the window: the bar's own buttons go with the machine's, and come back.
    if (e == EstadoCadastro::PesquisaGrade && m_escondidosNaGrade.empty()) {
        for (const shell::BotaoBarra &lugar : descricaoCadProd().barra)
            if (QPushButton *b = lugar.proprio.isEmpty() ? nullptr : botaoDescrito(lugar.proprio);
                b && !b->isHidden()) {
                b->hide();
                m_escondidosNaGrade.push_back(b);
            }
    } else if (e != EstadoCadastro::PesquisaGrade) {
        for (QPushButton *b : std::exchange(m_escondidosNaGrade, {}))
            b->show();
    }
}

void TFCdProd::aplicaBotoesProprios()
{
    const ModoTela m = Modo();
    const EstadoCadastro e = maquina().estado();
    const QString nivel = m_nivel;
    const bool altera = nivel == u"3" || nivel == u"2";
    const bool ocioso = e == EstadoCadastro::Ocioso;
    const bool naTela = temProduto();
    const bool consulta = naTela && (m == ModoTela::Consulta || m == ModoTela::Pesquisa);
    const bool local =
        configuracao.estoqueLocal &&
        (m == ModoTela::Inclusao || consulta || (m == ModoTela::Alteracao && naTela) ||
         (e == EstadoCadastro::AguardaChave && !edit(QStringLiteral("CodProd"))->text().trimmed().isEmpty()));
    const std::pair<const char *, bool> estados[] = {
        {"BtProcura", ocioso && altera},
        {"BtEtiqueta", altera}, // the labels of any product, whatever the mode
        {"BtDadosEstatisticos", !ocioso && m != ModoTela::Inclusao},
        {"CalculaCusto", !ocioso && m != ModoTela::Exclusao},
        {"OutrosFornecedores", !ocioso && m != ModoTela::Exclusao},
        {"BtRepetir", m == ModoTela::Inclusao},
        // The picture belongs to a stored product.
        {"BtIncluirFoto", naTela && m != ModoTela::Inclusao},
        {"BbEstLocal", local},
        {"btExportar", false},
    };
    for (const auto &[nome, ligado] : estados)
        if (QPushButton *b = botaoDescrito(QLatin1String(nome)))
            b->setEnabled(nivel > u"0" && ligado);
    // The listing is asked for idle only.
    if (QPushButton *lista = botao(Botao::Lista); lista && !ocioso)
        lista->setEnabled(false);
    // A "+" beside a field while its field may be typed in; the group and subgroup registers only for
    // a user who may open them.
    for (const shell::BotaoCadastro &d : descricaoCadProd().botoes) {
        QPushButton *b = d.aoLadoDe.isEmpty() || d.legenda != u"+" ? nullptr : botaoDescrito(d.nome);
        if (!b)
            continue;
        const QLineEdit *campo = edit(d.aoLadoDe);
        const bool semAcesso = (d.nome == u"BtIncluiGrupo" && configuracao.semAcessoGrupo) ||
                               (d.nome == u"BtIncluiSubGrupo" && configuracao.semAcessoSubGrupo);
        b->setEnabled(m_edita && campo && campo->isEnabled() && !semAcesso);
    }
}

void TFCdProd::PFocaCampoSeguinte()
{
    // A product opened for editing starts on its kind, the code being numbered or already known.
    QLineEdit *tipo = edit(QStringLiteral("TipoProd"));
    if (tipo && tipo->isEnabled() && (Modo() == ModoTela::Alteracao || Modo() == ModoTela::Inclusao)) {
        if (PageProdutos)
            PageProdutos->setCurrentIndex(0);
        tipo->setFocus();
        return;
    }
    shell::TFrmCadastroBasico::PFocaCampoSeguinte();
}

void TFCdProd::DesativadoClick(bool desativado)
{
    // A fractioned product keeps no serial nor lot control.
    QCheckBox *fracionado = caixa(QStringLiteral("Fracionado"));
    const std::pair<const char *, const char *> controles[] = {
        {"ControleSerie", "Produto fracionado não pode utilizar controle de série."},
        {"ControleLote", "Produto fracionado não pode utilizar controle de lote."}};
    for (const auto &[campo, texto] : controles)
        if (fracionado->isEnabled() && fracionado->isChecked() &&
            edit(QLatin1String(campo))->text().trimmed() == u"S") {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                                  QString::fromUtf8(texto));
            fracionado->setChecked(false);
            return;
        }
    // A product with children in the shop: what its (de)activation does to them.
    if (configuracao.usaECommerce && Modo() == ModoTela::Alteracao && !modelo.CodProd.isEmpty()) {
        TDmProdutoECommerce loja(conexao());
        if (const QString aviso = loja.FAvisoDesativacao(modelo.CodProd, !desativado); !aviso.isEmpty())
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), aviso);
    }
}

bool TFCdProd::recusaModo(Botao b)
{
    if (b != Botao::Incluir || configuracao.esquemaCodigo != CodigoInvalido)
        return false;
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                          FMensagemEsquemaInvalido());
    return true;
}

// ---------------------------------------------------------------- the record

void TFCdProd::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    for (auto &[nome, e] : m_mostrados)
        e->clear();
    Observacao->clear();
    ListaAplic->clear();
    Complementos->defineTipoLista(0);
    Estatistica->clearContents();
    modelo = ProdutoModelo{};
    m_exibido.reset();
    m_comMovimento = m_variasUnidades = false;
    m_checagem = EstadoProduto{};
    m_copiaDe.clear();
    setWindowTitle(FTituloCadProd({}, {}));
    if (Modo() == ModoTela::Inclusao) {
        // A new product starts fractioned where that is controlled, serial and lot control "N".
        if (configuracao.controlaFracionado)
            caixa(QStringLiteral("Fracionado"))->setChecked(true);
        if (m_parametros.controleSerie)
            edit(QStringLiteral("ControleSerie"))->setText(QStringLiteral("N"));
        if (m_parametros.controleLote)
            edit(QStringLiteral("ControleLote"))->setText(QStringLiteral("N"));
    }
    edit(QStringLiteral("IAT"))->setText(configuracao.indicadorArredondamento);
    if (configuracao.aplicacoesVisivel)
        ListaAplic->mostra(FAplicacoes(conexao()));
    habilitaDependentes();
}

bool TFCdProd::FLocalizaChave()
{
    QWidget *chave = CampoChave();
    auto *linha = qobject_cast<QLineEdit *>(chave);
    if (!linha)
        return false;
    // A code typed short is looked up, and shown, as the numbering pads it.
    const QString codigo =
        FCodigoProdutoDigitado(linha->text().trimmed(), m_parametros.esquemaCodigo, m_parametros.codEmpresa);
    if (!linha->text().trimmed().isEmpty())
        linha->setText(codigo);
    const QString modo = Modo() == ModoTela::Pesquisa ? QStringLiteral("C") : shell::FLetraModo(Modo());
    m_exibido = codigo.isEmpty() ? std::nullopt : FCarregaProdutoExibido(conexao(), m_exibicao, codigo, modo);
    return m_exibido.has_value();
}

void TFCdProd::PMostraDados()
{
    // A row picked in the search grid, or a product another window asked for.
    QString escolhido = std::exchange(m_escolhido, QString());
    if (QTableWidget *g = GridPesq();
        escolhido.isEmpty() && g && g->isVisible() && g->currentRow() >= 0 && g->item(g->currentRow(), 0)) {
        const QStringList chave = g->item(g->currentRow(), 0)->data(Qt::UserRole).toStringList();
        if (!chave.isEmpty())
            escolhido = chave.front();
        m_contextoCodigo = escolhido;
    }
    if (!escolhido.isEmpty()) {
        const QString modo = Modo() == ModoTela::Pesquisa ? QStringLiteral("C") : shell::FLetraModo(Modo());
        m_exibido = FCarregaProdutoExibido(conexao(), m_exibicao, escolhido, modo);
        if (auto *linha = qobject_cast<QLineEdit *>(CampoChave()); linha && m_exibido)
            linha->setText(m_exibido->modelo.CodProd);
    }
    if (!m_exibido)
        return;
    mostraModelo(*m_exibido);
}

void TFCdProd::mostraModelo(const ProdutoExibido &x)
{
    modelo = x.modelo;
    modelo.Opcao = Modo() == ModoTela::Inclusao ? QStringLiteral("I") : QStringLiteral("A");
    const ProdutoModelo &m = modelo;
    for (const shell::CampoCadastro &d : descricaoCadProd().campos)
        if (const auto *lugar =
                d.tipo == shell::TipoCampo::Marca ? nullptr : lugarNoModelo(modelo, d.campo)) {
            if (shell::EditorValor *v = valor(d.nome))
                v->defineValor(numero(*lugar, d.campo));
            else if (QLineEdit *e = edit(d.nome))
                e->setText(texto(*lugar, d.campo));
        }
    edit(QStringLiteral("CodProd"))->setText(m.CodProd);
    edit(QStringLiteral("TipoProd"))->setText(m.TipoProd);
    edit(QStringLiteral("Descricao"))->setText(m.Descricao);
    edit(QStringLiteral("ControleSerie"))->setText(m.ControleSerie);
    edit(QStringLiteral("ControleLote"))->setText(m.ControleLote);
    edit(QStringLiteral("CodFamilia"))->setText(m.CodFamilia);
    edit(QStringLiteral("CodTipoServico"))->setText(m.CodTipoServico);
    edit(QStringLiteral("edCodFornec"))->setText(m.PrincipalFornec);
    valor(QStringLiteral("EstMinimo"))->defineValor(m.EstMinimo);
    valor(QStringLiteral("EstMaximo"))->defineValor(m.EstMaximo);
    valor(QStringLiteral("VlrCobrarOper"))->defineValor(m.VlrCobrarOper);
    valor(QStringLiteral("PrecoCusto"))->defineValor(m.PrecoCusto);
    valor(QStringLiteral("PrecoMedio"))->defineValor(m.PrecoMedio);
    valor(QStringLiteral("CustoOperc"))->defineValor(m.CustoOperc);
    valor(QStringLiteral("PrecoPromocional"))->defineValor(m.PrecoPromocional);
    for (int i = 0; i < 4; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i + 1);
        valor(QStringLiteral("Lucro") + n)->defineValor(m.Precos[std::size_t(i)].Lucro);
        valor(QStringLiteral("Preco") + n)->defineValor(m.Precos[std::size_t(i)].Preco);
        edit(QStringLiteral("DescricaoPreco") + n)->setText(m.Precos[std::size_t(i)].DescricaoPreco);
    }
    static_cast<shell::EditorData *>(edit(QStringLiteral("DataIniPromocao")))
        ->defineValor(m.DataIniPromocao.value_or(QDate()));
    static_cast<shell::EditorData *>(edit(QStringLiteral("DataFimPromocao")))
        ->defineValor(m.DataFimPromocao.value_or(QDate()));
    valor(QStringLiteral("Estoque"))->defineValor(x.estoque);
    valor(QStringLiteral("QuantBloqueada"))->defineValor(x.quantBloqueada);
    valor(QStringLiteral("Disponivel"))->defineValor(x.disponivel);
    valor(QStringLiteral("EstoqueFisico"))->defineValor(x.estoqueFisico);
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
    for (const TrioSt &t : kTriosSt)
        caixa(QLatin1String(t.caixa))
            ->setChecked(texto(m.valores, QStringLiteral("SUBSTRIBSAIDA") + QLatin1String(t.sufixo)) == u"S");
    Observacao->setPlainText(m.Observacao);
    Complementos->defineTipoLista(m.TipoLista);
    ListaAplic->mostra(x.aplicacoesTodas, m.Aplicacoes.value_or(QStringList()));
    Estatistica->clearContents();
    for (int i = 0; i < 3; ++i) {
        const EntradaEstatistica &s = x.entradas[std::size_t(i)];
        if (s.data.isEmpty())
            continue;
        const QString valores[] = {
            s.preco.texto(2, u','), s.data,      s.quantidade.texto(2, u','), s.numeroNf, s.codFornec,
            s.nomeFornecedor,       s.codEmpresa};
        for (int c = 0; c < 7; ++c)
            Estatistica->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    setWindowTitle(x.titulo);
    for (const shell::Aviso &a : x.avisos)
        shell::mostraMensagem(a.tipo, QStringLiteral("Atenção!"), a.texto);
    if (!x.avisos.empty())
        edit(QStringLiteral("edCodFornec"))->setText(m.PrincipalFornec);
    // The kind read is the one a change of kind is measured from.
    m_checagem.gradeAnterior = m.tipoGrade();
    m_comMovimento = !m.CodProd.isEmpty() && FMovimentado(conexao(), m.CodProd, false);
    m_variasUnidades = VerificaUnidades(conexao(), modelo);
    habilitaDependentes();
}

void TFCdProd::coletaModelo()
{
    ProdutoModelo &m = modelo;
    m.Opcao = Modo() == ModoTela::Inclusao ? QStringLiteral("I") : QStringLiteral("A");
    m.EsquemaCodigo = configuracao.esquemaCodigo;
    for (const shell::CampoCadastro &d : descricaoCadProd().campos)
        if (auto *lugar = d.tipo == shell::TipoCampo::Marca ? nullptr : lugarNoModelo(m, d.campo)) {
            if (shell::EditorValor *v = valor(d.nome))
                (*lugar)[d.campo] = v->valor();
            else if (QLineEdit *e = edit(d.nome))
                (*lugar)[d.campo] = e->text().trimmed();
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
    m.EstMinimo = valor(QStringLiteral("EstMinimo"))->valor();
    m.EstMaximo = valor(QStringLiteral("EstMaximo"))->valor();
    m.VlrCobrarOper = valor(QStringLiteral("VlrCobrarOper"))->valor();
    m.PrecoCusto = valor(QStringLiteral("PrecoCusto"))->valor();
    m.CustoOperc = valor(QStringLiteral("CustoOperc"))->valor();
    m.PrecoPromocional = valor(QStringLiteral("PrecoPromocional"))->valor();
    for (int i = 0; i < 4; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i + 1);
        m.Precos[std::size_t(i)].Lucro = valor(QStringLiteral("Lucro") + n)->valor();
        m.Precos[std::size_t(i)].Preco = valor(QStringLiteral("Preco") + n)->valor();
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
    for (const TrioSt &t : kTriosSt)
        m.valores[QStringLiteral("SUBSTRIBSAIDA") + QLatin1String(t.sufixo)] =
            caixa(QLatin1String(t.caixa))->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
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
    f.opcao = shell::FLetraModo(Modo());
    if (temProduto() || Modo() == ModoTela::Alteracao) {
        f.codProd = modelo.CodProd;
        f.modelo = &modelo;
    }
    return f;
}

std::unique_ptr<shell::ContextoVerificacao> TFCdProd::FContextoVerificacao()
{
    // The checks read and correct the model: it is taken from the screen first.
    coletaModelo();
    auto contexto = std::make_unique<ContextoCampoProduto>(conexao(), m_parametros, modelo, m_checagem);
    contexto->modo = shell::FLetraModo(Modo());
    contexto->repetirRefFabric = configuracao.repetirRefFabric;
    contexto->usaECommerce = configuracao.usaECommerce;
    contexto->mostra = [this](const QString &controle, const QString &texto) {
        mostraAoLado(controle, texto);
    };
    return contexto;
}

bool TFCdProd::mostraResultado(const shell::Recusa &r)
{
    for (const shell::Aviso &a : r.avisos)
        shell::mostraMensagem(a.tipo, QStringLiteral("Atenção!"), a.texto);
    if (r.aceita())
        return true;
    shell::Recusa semAvisos = r;
    semAvisos.avisos.clear();
    return shell::mostraRecusa(this, semAvisos);
}

bool TFCdProd::FValidaDados()
{
    if (Modo() != ModoTela::Inclusao && Modo() != ModoTela::Alteracao)
        return shell::TFrmCadastroBasico::FValidaDados();
    coletaModelo();
    // An inactive main supplier is refused at confirmation too.
    const shell::Recusa fornecedor =
        FValidaFornecedorPrincipal(conexao(), shell::FLetraModo(Modo()), modelo.PrincipalFornec);
    if (fornecedor.recusada()) {
        edit(QStringLiteral("edCodFornec"))->setText(modelo.PrincipalFornec);
        edit(QStringLiteral("edMostraFornec"))->clear();
        mostraResultado(fornecedor);
        return false;
    }
    m_checagem.okComFoco = true;
    const shell::Recusa r = FValidaProduto(conexao(), m_parametros, modelo, m_checagem);
    m_checagem.okComFoco = false;
    if (!mostraResultado(r))
        return false;
    if (!modelo.Grades.temGrades() && modelo.tipoGrade() > 0) {
        const QString pergunta = FPerguntaGrade(modelo, m_checagem);
        const bool querGrade =
            !pergunta.isEmpty() && shell::confirma(QStringLiteral("Confirmação"), pergunta);
        if (FConfirmaGrade(modelo, m_checagem, querGrade) == ConfirmacaoGrade::AbreGrade) {
            abreGrades();
            return false;
        }
    }
    return true;
}

void TFCdProd::PQuebraLinhasObservacao()
{
    // The remarks are kept as the memo shows them: a line break wherever a long paragraph wraps.
    QStringList linhas;
    for (QTextBlock b = Observacao->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        if (!l || l->lineCount() < 2) {
            linhas << b.text();
            continue;
        }
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine linha = l->lineAt(i);
            QString t = b.text().mid(linha.textStart(), linha.textLength());
            if (i + 1 < l->lineCount())
                while (t.endsWith(u' '))
                    t.chop(1);
            linhas << t;
        }
    }
    const QString texto = linhas.join(u'\n');
    if (texto != Observacao->toPlainText())
        Observacao->setPlainText(texto);
    modelo.Observacao = texto;
}

void TFCdProd::PGravaDados()
{
    PQuebraLinhasObservacao();
    const bool inclusao = Modo() == ModoTela::Inclusao;
    const GravacaoProduto gravado = PGravaProduto(conexao(), shell::sessaoAtual(), modelo);
    // A new product's shop data, where the installation has them.
    if (QPushButton *ecom = botaoDescrito(QStringLiteral("btDadosECommerce"));
        inclusao && ecom && !ecom->isHidden() && ecom->isEnabled() &&
        shell::confirma(QStringLiteral("Confirmação"),
                        QStringLiteral("Deseja informar os dados de E-Commerce para este produto?")))
        TFCadProdutoECom::PMostraProduto(gravado.codProd, CnCorvane());
    // A service just included may have its goods product made from it, where the installation does
    // that and numbers the codes (a typed code for it would be asked for nowhere).
    std::vector<shell::Aviso> avisos = gravado.avisos;
    if (ProdutoModelo servico = modelo;
        inclusao && configuracao.esquemaCodigo != CodigoDigitado &&
        FOfereceProdutoRelacionado(m_parametros, modelo) &&
        shell::confirma(QStringLiteral("Confirmação"),
                        QStringLiteral("Deseja gerar um produto relacionado a este serviço?"))) {
        servico.CodProd = gravado.codProd;
        const GravacaoProduto relacionado =
            PIncluiProdutoRelacionado(conexao(), shell::sessaoAtual(), m_parametros, servico);
        avisos.insert(avisos.end(), relacionado.avisos.begin(), relacionado.avisos.end());
    }
    shell::mostraAvisos(avisos);
    // The product saved is the one shown again after an Alteração.
    if (auto *chave = qobject_cast<QLineEdit *>(CampoChave()))
        chave->setText(gravado.codProd);
}

void TFCdProd::excluiConfirmado(const QString &codigo)
{
    const bool movido = FMovimentado(conexao(), codigo, true);
    if (movido && !shell::confirma(QStringLiteral("Aviso"), PerguntaDesativaProduto))
        return;
    std::vector<shell::Aviso> avisos;
    PExcluiProduto(conexao(), shell::sessaoAtual(), codigo,
                   movido ? DesativaMovido::Sim : DesativaMovido::Nao, avisos);
    shell::mostraAvisos(avisos);
}

void TFCdProd::PExcluiRegistroAtual()
{
    if (!modelo.CodProd.isEmpty())
        excluiConfirmado(modelo.CodProd);
}

void TFCdProd::PCopiaProduto(const QString &codigo)
{
    auto x = FCarregaProdutoExibido(conexao(), m_exibicao, codigo, shell::FLetraModo(Modo()));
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
    if (QPushButton *ok = botao(Botao::Ok); ok && ok->isEnabled())
        ok->click();
}

void TFCdProd::mostraProduto(const QString &codigo)
{
    // Another window asks for a product: shown as after a search, unless an alteration is open.
    if (Modo() == ModoTela::Alteracao || Modo() == ModoTela::Inclusao)
        return;
    if (!FCarregaProdutoExibido(conexao(), m_exibicao, codigo, QStringLiteral("C")))
        return;
    executa([this, codigo] {
        if (Modo() != ModoTela::Nenhum)
            maquina().clica(Botao::Cancelar);
        maquina().clica(Botao::Pesquisa);
        if (maquina().estado() != EstadoCadastro::PesquisaGrade)
            return;
        m_escolhido = codigo;
        maquina().PSelecionaPesquisa();
    });
}

void TFCdProd::mostraAoLado(const QString &controle, const QString &texto)
{
    if (QLineEdit *e = edit(controle))
        e->setText(texto);
    // A group confirmed with Enter other than the product's stored one (or for a new product) keeps no
    // subgroup of another group.
    if (controle == u"MostraGrupo" && !m_checagem.okComFoco) {
        const QString grupo = produtos::tx(modelo, "CODGRUPO");
        if (!m_exibido || grupo != produtos::tx(m_exibido->modelo, "CODGRUPO"))
            edit(QStringLiteral("CodSubGrupo"))->clear();
    }
}

// ---------------------------------------------------------------- search and browsing

void TFCdProd::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    QLineEdit *pesquisa = campoPesquisa();
    const GradePesquisaProdutos grade =
        FGradePesquisaProdutos(conexao(), shell::sessaoAtual(), pesquisa->text(),
                               listaOrdem() ? listaOrdem()->currentIndex() : 0, 500);
    g->clear();
    const int n = int(grade.campos.size());
    const int colunaCodigo = int(grade.campos.indexOf(QStringLiteral("CODPROD")));
    g->setColumnCount(n);
    g->setHorizontalHeaderLabels(grade.titulos);
    g->setRowCount(int(grade.linhas.size()));
    for (int l = 0; l < int(grade.linhas.size()); ++l) {
        for (int c = 0; c < n; ++c) {
            auto *item = new QTableWidgetItem(grade.linhas[std::size_t(l)].value(c));
            if (grade.numericas[std::size_t(c)])
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(l, c, item);
        }
        // The pick opens the product by its code.
        if (g->item(l, 0))
            g->item(l, 0)->setData(Qt::UserRole, QStringList{grade.codigos.value(l), QString()});
    }
    g->setProperty("colunaCodigo", colunaCodigo);
    // Each column as wide as what it shows (a description on one line), none past half the window.
    g->resizeColumnsToContents();
    for (int c = 0; c < n; ++c)
        g->setColumnWidth(c, std::min(g->columnWidth(c), std::max(width() / 2, 200)));
    m_contextoTexto = pesquisa->text();
}

void TFCdProd::PAbrePesquisa()
{
    if (!configuracao.manterContextoPesquisa || m_contextoTexto.isNull())
        return;
    campoPesquisa()->setText(m_contextoTexto);
    PPreencheGradePesquisa();
    QTableWidget *g = GridPesq();
    const int coluna = g->property("colunaCodigo").toInt();
    for (int l = 0; coluna >= 0 && l < g->rowCount(); ++l)
        if (g->item(l, coluna) && g->item(l, coluna)->text() == m_contextoCodigo) {
            g->selectRow(l);
            g->setFocus();
        }
}

void TFCdProd::PImprimeLista(shell::PedidoLista &pedido)
{
    pedido.cancelado = true;
    abreSelecaoProdutos(0);
}

void TFCdProd::vizinho(bool posterior)
{
    const OrdemNavegacao ordem =
        m_campoPesquisado == u"Descrição" ? OrdemNavegacao::Descricao : OrdemNavegacao::Codigo;
    const auto codigo =
        FProdutoVizinho(conexao(), ordem, posterior, edit(QStringLiteral("CodProd"))->text().trimmed(),
                        edit(QStringLiteral("Descricao"))->text());
    if (!codigo) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              FMensagemSemVizinho(posterior));
        return;
    }
    m_escolhido = *codigo;
    PMostraDados();
}

void TFCdProd::PProximoRegistro()
{
    vizinho(true);
}

void TFCdProd::PRegistroAnterior()
{
    vizinho(false);
}

// ---------------------------------------------------------------- the buttons' dialogs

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
    ctx.SomenteLeitura = !m_edita;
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
    mostraSobreposto(GrupoOutrasTributacoes);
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
    TFCalcCust dialogo(conexao(), modelo, m_edita, this);
    dialogo.exec();
    valor(QStringLiteral("PrecoCusto"))->defineValor(modelo.PrecoCusto);
    for (int i = 0; i < 4; ++i)
        valor(i == 0 ? QStringLiteral("Preco") : QStringLiteral("Preco%1").arg(i + 1))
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
    ctx.SomenteLeitura = !m_edita;
    if (ctx.TipoGrade == 0)
        return;
    // Another kind than the one confirmed, with grades chosen: those go, once the clerk agrees.
    static const char *const nomes[] = {"", "comum", "especial", "composta"};
    static const char *const marcas[] = {"", "GradeComum", "GradeEspecial", "GradeComposta"};
    const int anterior = m_checagem.gradeAnterior;
    if (anterior > 0 && anterior <= 3 && anterior != ctx.TipoGrade && modelo.Grades.temGrades()) {
        const QString de = QLatin1String(nomes[anterior]), para = QLatin1String(nomes[ctx.TipoGrade]);
        if (!shell::confirma(
                QStringLiteral("Confirmação"),
                QStringLiteral("A grade %1 será excluída, pois foi alterada de\rgrade %1 para grade "
                               "%2.\rDeseja continuar?")
                    .arg(de, para))) {
            for (int k = 1; k <= 3; ++k)
                caixa(QLatin1String(marcas[k]))->setChecked(k == anterior);
            coletaModelo();
            return;
        }
        modelo.Grades.GradesSelecionadas.clear();
        modelo.Grades.CodBarraGrades.clear();
        modelo.Grades.PrecoGrades.clear();
    }
    m_checagem.gradeConfirmada = true;
    m_checagem.gradeAnterior = ctx.TipoGrade;
    if (ctx.TipoGrade == 3)
        PExecutaModal(new TFDefAut(modelo.Grades, ctx, this));
    else
        PExecutaModal(new TFProdGrade(modelo.Grades, ctx, this));
}

void TFCdProd::PHabilitaPrecos()
{
    if (!m_edita || shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual))
        return;
    // Tiers 1 to 4 and the cost (tier 5) the user's rights do not include.
    const QString direitos = FPrecosAAlterar(conexao(), shell::globais().UsuarioAtual);
    const char *precos[] = {"Preco", "Preco2", "Preco3", "Preco4", "PrecoCusto"};
    for (int faixa = 1; faixa <= 5; ++faixa)
        if (!FPodeAlterarPreco(direitos, faixa))
            edit(QLatin1String(precos[faixa - 1]))->setEnabled(false);
}

// ---------------------------------------------------------------- keys

bool TFCdProd::FTeclaF2(int &tecla)
{
    // F2 in a coded field opens its register (its "+"), so a missing row can be added on the spot.
    QWidget *foco = focusWidget();
    for (const shell::BotaoCadastro &d : descricaoCadProd().botoes)
        if (m_edita && foco && d.legenda == u"+" && d.aoLadoDe != u"edCodFornec" &&
            foco == edit(d.aoLadoDe)) {
            if (QPushButton *b = botaoDescrito(d.nome); b && b->isEnabled())
                b->click();
            return true;
        }
    return shell::TFrmCadastroBasico::FTeclaF2(tecla);
}

bool TFCdProd::FTeclaEsc(int &tecla)
{
    // Idle, Esc closes the form, except for a level that may neither include nor only consult.
    if (Modo() == ModoTela::Nenhum && maquina().estado() == EstadoCadastro::Ocioso && m_nivel != u"1" &&
        !botao(Botao::Incluir)->isEnabled())
        return true;
    return shell::TFrmCadastroBasico::FTeclaEsc(tecla);
}

bool TFCdProd::FTeclaF12(int &tecla)
{
    // The other suppliers belong to a stored product: F12 does nothing in an Inclusão.
    if (Modo() == ModoTela::Inclusao)
        return true;
    return shell::TFrmCadastroBasico::FTeclaF12(tecla);
}

int TFCdProd::faixaDoCampo(const QObject *campo, const char *prefixo) const
{
    for (int n = 1; n <= 4; ++n)
        if (campo && campo == edit(QLatin1String(prefixo) + (n == 1 ? QString() : QString::number(n))))
            return n;
    return 0;
}

void TFCdProd::PCalcPrecoVenda(int faixa)
{
    const QString n = faixa == 1 ? QString() : QString::number(faixa);
    shell::EditorValor *preco = valor(QStringLiteral("Preco") + n);
    if (const std::optional<Decimal> calculado = produtos::PCalcPrecoVenda(
            configuracao.precoPeloLucro, valor(QStringLiteral("PrecoMedio"))->valor(),
            valor(QStringLiteral("PrecoCusto"))->valor(), valor(QStringLiteral("Sugestao"))->valor(),
            valor(QStringLiteral("Dvv"))->valor(), valor(QStringLiteral("Lucro") + n)->valor(),
            preco->casas()))
        preco->defineValor(*calculado);
}

void TFCdProd::lucroPeloPreco(int faixa, bool soPositivos)
{
    const QString n = faixa == 1 ? QString() : QString::number(faixa);
    const Decimal preco = valor(QStringLiteral("Preco") + n)->valor();
    const Decimal custo = valor(QStringLiteral("PrecoCusto"))->valor();
    if (soPositivos && (preco <= Decimal(0) || custo <= Decimal(0)))
        return;
    if (const std::optional<Decimal> lucro = FLucroPeloPreco(m_parametros.calcTxLucro, preco, custo))
        valor(QStringLiteral("Lucro") + n)->defineValor(*lucro);
}

bool TFCdProd::FTeclaEnter(int &tecla)
{
    QWidget *foco = focusWidget();
    // A price confirmed with Enter sets its profit before its check runs.
    if (const int faixa = faixaDoCampo(foco, "Preco"); faixa && m_edita)
        lucroPeloPreco(faixa, false);
    // Enter walks the applications; from the last one to Ok.
    if (foco && foco == ListaAplic) {
        if (!ListaAplic->avanca() && botao(Botao::Ok)->isEnabled())
            botao(Botao::Ok)->setFocus();
        return true;
    }
    // An empty group or manufacturer left with Enter is looked for by name: the one taken is shown in
    // the field, which Enter then confirms (and checks) as a code typed.
    for (const auto &[campo, nome] :
         {std::pair{"CodGrupo", "MostraGrupo"}, std::pair{"CodFabric", "MostraFabricante"}})
        if (QLineEdit *codigo = edit(QLatin1String(campo));
            m_edita && foco && foco == codigo && codigo->text().trimmed().isEmpty()) {
            const bool grupo = QLatin1String(campo) == u"CodGrupo";
            const std::optional<ItemLocalizado> achado =
                grupo ? TFFiltroGr::FEscolhe(this, &conexao()) : TFFiltroFabr::FEscolhe(this, &conexao());
            if (!achado)
                break; // none taken: the empty code goes on as typed
            codigo->setText(achado->codigo);
            edit(QLatin1String(nome))->setText(achado->descricao);
            activateWindow();
            codigo->setFocus();
            return true;
        }
    // An empty kind left with Enter drops its list with "<T>erceiros" chosen; the pick stays there and
    // the next Enter goes on.
    if (QLineEdit *tipo = edit(QStringLiteral("TipoProd"));
        m_edita && foco && foco == tipo && tipo->text().trimmed().isEmpty())
        if (QComboBox *lista = listaAoLado(QStringLiteral("TipoProd")); lista && lista->isEnabled()) {
            UltimaTecla = 0;
            lista->setFocus();
            lista->showPopup();
            const int t = lista->findData(QStringLiteral("T"));
            lista->setCurrentIndex(t);
            lista->view()->setCurrentIndex(lista->model()->index(t, lista->modelColumn()));
            return true;
        }
    // A service's kind accepted goes on to its service type, at the foot of the page, passing over
    // the reference unchecked.
    if (QLineEdit *tipo = edit(QStringLiteral("TipoProd")); m_edita && foco && foco == tipo) {
        const bool tratada = shell::TFrmCadastroBasico::FTeclaEnter(tecla);
        QLineEdit *servico = edit(QStringLiteral("CodTipoServico"));
        if (focusWidget() != tipo && servico && !servico->isHidden() && servico->isEnabled()) {
            UltimaTecla = 0;
            servico->setFocus();
        }
        return tratada;
    }
    // The last fields of the substitution page and the CFOPs go on where the clerk fills next; the
    // field's own check runs as it is left.
    if (QWidget *destino = foco && m_edita ? FDestinoAposSubstituicao(foco) : nullptr) {
        vaiPara(destino);
        return true;
    }
    // The reference typed while the code is awaited finds the product by it.
    if (foco && foco == edit(QStringLiteral("Referencia")) &&
        maquina().estado() == EstadoCadastro::AguardaChave) {
        QString codigo;
        if (!mostraResultado(
                FLocalizaPorReferencia(conexao(), edit(QStringLiteral("Referencia"))->text(), codigo)))
            return true;
        if (auto *chave = qobject_cast<QLineEdit *>(CampoChave()))
            chave->setText(codigo);
        executa([this] { maquina().PSaidaCampoChave(true); });
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
}

QWidget *TFCdProd::FDestinoAposSubstituicao(QWidget *foco) const
{
    QLineEdit *margem = edit(QStringLiteral("PercIcmMargemLucro"));
    const bool comMargem = configuracao.icmsLucro && margem->isEnabled();
    // After the margin group: the output CFOPs where the installation has them, else the
    // manufacturer on the prices page.
    QWidget *depoisDaMargem = m_parametros.importaCfop     ? edit(QStringLiteral("CFOPDentroUF"))
                              : configuracao.subsTribSaida ? edit(QStringLiteral("CodFabric"))
                                                           : nullptr;
    const auto e = [this](const char *nome) { return edit(QLatin1String(nome)); };
    if (foco == caixa(QStringLiteral("SubsTribSaidaPFFora")))
        return static_cast<QCheckBox *>(foco)->isChecked() || comMargem ? nullptr : depoisDaMargem;
    if (foco == e("PercIcmsSubsTribSaidaPFFora"))
        return comMargem ? nullptr : m_parametros.importaCfop ? e("CFOPDentroUF") : e("CodFabric");
    if ((foco == margem && valor(QStringLiteral("PercIcmMargemLucro"))->valor().zero()) ||
        foco == e("SegmentoIcmLucro") || foco == listaAoLado(QStringLiteral("SegmentoIcmLucro")))
        return depoisDaMargem;
    if (foco == e("CFOPForaUF"))
        return e("CodFabric");
    return nullptr;
}

void TFCdProd::vaiPara(QWidget *campo)
{
    // Each tab page holding it in front, outermost first.
    std::vector<std::pair<QTabWidget *, QWidget *>> abas;
    for (QWidget *w = campo; w; w = w->parentWidget())
        if (auto *t =
                w->parentWidget() ? qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()) : nullptr;
            t && t->indexOf(w) >= 0)
            abas.insert(abas.begin(), {t, w});
    for (const auto &[t, pagina] : abas)
        t->setCurrentWidget(pagina);
    campo->setFocus();
}

void TFCdProd::closeEvent(QCloseEvent *evento)
{
    shell::TFrmCadastroBasico::closeEvent(evento);
    if (!evento->isAccepted())
        return;
    // Sale units typed for a product never saved go with the abandoned inclusion.
    try {
        conexao().executar(QStringLiteral("DELETE FROM PRODUNID WHERE PRODUNID.CODPROD = ''"));
    } catch (const std::exception &) {
    }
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
    ini.defineValor(QStringLiteral("Ordenar"),
                    QString::number(listaOrdem() ? qMax(0, listaOrdem()->currentIndex()) : 0));
    ini.gravaSecao(objectName());
}

bool TFCdProd::eventFilter(QObject *objeto, QEvent *evento)
{
    // Leaving a profit, by any key or the mouse, prices its tier; entering tier 1's shows the profit its
    // price gives.
    if ((evento->type() == QEvent::FocusOut || evento->type() == QEvent::FocusIn) && m_edita)
        if (const int faixa = faixaDoCampo(objeto, "Lucro");
            faixa && static_cast<QWidget *>(objeto)->isEnabled()) {
            if (evento->type() == QEvent::FocusOut)
                PCalcPrecoVenda(faixa);
            else if (faixa == 1)
                lucroPeloPreco(1, true);
        }
    // Tab from the last output CFOP goes on to the manufacturer too, unchecked as Tab leaves a field.
    if (evento->type() == QEvent::KeyPress && m_edita && objeto == edit(QStringLiteral("CFOPForaUF")))
        if (auto *k = static_cast<QKeyEvent *>(evento);
            k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
            vaiPara(edit(QStringLiteral("CodFabric")));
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
    return shell::TFrmCadastroBasico::eventFilter(objeto, evento);
}

void instalaCadastroProdutos()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    // The menu keeps the open instance (shell::janelaAberta<TFCdProd>).
    forms[QStringLiteral("Cad00002")] = {
        [](shell::TMenuPrin &menu) -> QWidget * { return new TFCdProd(nullptr, &menu.dados().CnCorvane()); }};
}

} // namespace produtos
