#include "fiscal/sintegra/ui/GeraSintegra.h"

#include <optional>

#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/Gravador.h"
#include "platform/ArquivoIni.h"
#include "platform/EscritaIni.h"
#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QVBoxLayout>

namespace sintegra {

namespace {

const QString kSecao = QStringLiteral("FGeraSintegra");
const QString kDataVazia = QStringLiteral("  /  /    ");
const QString kHintConverter = QStringLiteral(
    "Se este checkbox estiver marcado, os registros do Sintegra referentes aos\ritens das notas fiscais de "
    "saída serão gravados com a quantidade e preço na\runidade padrão, ao invés da unidade utilizada na "
    "venda. "
    "Isto é feito porque\ra fiscalização pode desejar comparar a diferença entre as entradas com as "
    "saídas,\ro "
    "que pode gerar valores espúrios se toda a movimentação de um dado produto não\restiver na mesma "
    "unidade.\r"
    "Caso prefira que seja utilizado o valor da unidade de saída ao invés da\runidade padrão, basta "
    "desmarcar "
    "esta opção, mas tenha em mente que, neste caso,\ros valores de entradas podem não bater com as saídas,\r"
    "devido a diferenças de unidades.");

QString semCr(QString s)
{
    return s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QCheckBox *marca(QWidget *pai, const char *nome, const QString &legenda, bool marcado)
{
    auto *c = new QCheckBox(legenda, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcado);
    return c;
}

QButtonGroup *radios(QGroupBox *caixa, const char *nome, const QStringList &itens, int marcado,
                     bool colunas = false)
{
    auto *g = new QButtonGroup(caixa);
    g->setObjectName(QString::fromLatin1(nome));
    QBoxLayout *l = colunas ? static_cast<QBoxLayout *>(new QHBoxLayout(caixa))
                            : static_cast<QBoxLayout *>(new QVBoxLayout(caixa));
    l->setContentsMargins(8, 2, 8, 2);
    l->setSpacing(2);
    for (int i = 0; i < itens.size(); ++i) {
        auto *r = new QRadioButton(itens[i], caixa);
        g->addButton(r, i);
        l->addWidget(r);
    }
    g->button(marcado)->setChecked(true);
    return g;
}

QLineEdit *edita(QWidget *pai, const char *nome, int largura, const QString &mascara = {}, int maximo = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(largura);
    if (!mascara.isEmpty()) {
        e->setInputMask(mascara);
    }
    if (maximo > 0) {
        e->setMaxLength(maximo);
    }
    return e;
}

// An upper-case field: what is typed is kept in capitals.
void maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
}

QString pastaInicial()
{
    const platform::ArquivoIni ini(shell::TFrmBasico::caminhoEstadoJanelas());
    const QString pasta = ini.valor(kSecao, QStringLiteral("PastaArquivo"));
    return pasta.isEmpty() ? QDir::homePath() : pasta;
}

// The materials register's database: the main window's local connection when the form runs on the main
// window's connection, else the form's own.
db::Conexao *conexaoMateriais(db::Conexao *principal)
{
    shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin();
    return m && principal == &m->dados().CnCorvane() ? &m->dados().CnCorvaneLocal() : principal;
}

void imprimeNoMotor(db::Conexao &conexao, const QStringList &mensagens,
                    const std::function<void(int)> &avanca)
{
    const shell::Sessao s = shell::sessaoAtual();
    impressao::FExecutaRelatorioTexto(
        conexao, QStringLiteral("SINTEGRA"),
        [&](impressao::TPrintFast &pf) {
            pf.PageHeader = true;
            pf.PageWidth = 120;
            pf.HeaderData.Left2 = s.NomeFilialAtual;
            pf.HeaderData.Title3 = QStringLiteral("DIVERGÊNCIAS NA GERAÇÃO DO ARQUIVO SINTEGRA");
            pf.HeaderData.ColHeader1 = s.TituloSistema + QStringLiteral(",0;EMISSAO: ") +
                                       QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                                       QStringLiteral(",46");
            pf.HeaderData.ColHeader2 = QString(120, QLatin1Char('=')) + QStringLiteral(",0");
            pf.HeaderData.ColHeader3 = QStringLiteral("MENSAGENS,0");
        },
        [&](impressao::TPrintFast &pf) {
            int feitas = 0;
            for (const QString &m : mensagens) {
                pf.PEscreve(m, 0, true);
                avanca(++feitas);
            }
            pf.PEscreve(QString(120, QLatin1Char('=')), 0, true);
        });
}

} // namespace

TFGeraSintegra::EscolheArquivo &TFGeraSintegra::escolheArquivo()
{
    static EscolheArquivo f = [](QWidget *pai, const QString &pasta) {
        return QFileDialog::getSaveFileName(pai, QStringLiteral("Gerar o arquivo Sintegra em:"),
                                            QDir(pasta).filePath(QStringLiteral("Lerme.TXT")),
                                            QStringLiteral("Arquivos TXT (*.txt)"));
    };
    return f;
}

TFGeraSintegra::ImprimeDivergencias &TFGeraSintegra::imprimeDivergencias()
{
    static ImprimeDivergencias f = imprimeNoMotor;
    return f;
}

TFGeraSintegra::TFGeraSintegra(QWidget *parent, db::Conexao *conexao)
    : TFrmChildBasico(parent), m_dm(std::make_unique<TDMSintegra>())
{
    if (conexao) {
        defineConexao(conexao);
    }
    setObjectName(QStringLiteral("FGeraSintegra"));
    setWindowTitle(QStringLiteral("Gerador Sintegra"));

    DataIni = edita(this, "DataIni", 95, QStringLiteral("99/99/9999;_"));
    DataFim = edita(this, "DataFim", 95, QStringLiteral("99/99/9999;_"));
    DataFim->setEnabled(false);
    Contato = edita(this, "Contato", 260, {}, 30);
    maiusculas(Contato);
    Telefone = edita(this, "Telefone", 120, QStringLiteral("(99) 9999-9999;_"));
    Fax = edita(this, "Fax", 120, QStringLiteral("(99) 9999-9999;_"));
    Numero = edita(this, "Numero", 60, {}, 5);
    maiusculas(Numero);
    CEP = edita(this, "CEP", 90, QStringLiteral("99999-999;_"));

    auto *campos = new QGridLayout;
    const auto rotulo = [this](const QString &t, QWidget *campo) {
        auto *l = new QLabel(t, this);
        l->setBuddy(campo);
        return l;
    };
    campos->addWidget(rotulo(QStringLiteral("Período:"), DataIni), 0, 0);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(QStringLiteral("à"), this));
    periodo->addWidget(DataFim);
    periodo->addStretch();
    campos->addLayout(periodo, 0, 1);
    campos->addWidget(rotulo(QStringLiteral("Contato:"), Contato), 1, 0);
    campos->addWidget(Contato, 1, 1);
    campos->addWidget(rotulo(QStringLiteral("Telefone:"), Telefone), 2, 0);
    auto *fones = new QHBoxLayout;
    fones->addWidget(Telefone);
    fones->addWidget(rotulo(QStringLiteral("Fax:"), Fax));
    fones->addWidget(Fax);
    fones->addStretch();
    campos->addLayout(fones, 2, 1);
    campos->addWidget(rotulo(QStringLiteral("Nº do Endereço:"), Numero), 3, 0);
    auto *endereco = new QHBoxLayout;
    endereco->addWidget(Numero);
    endereco->addWidget(rotulo(QStringLiteral("Cep:"), CEP));
    endereco->addWidget(CEP);
    endereco->addStretch();
    campos->addLayout(endereco, 3, 1);

    ckNfSaidC = marca(this, "ckNfSaidC", QStringLiteral("Notas Emitidas"), true);
    CkSerieUEmBranco = marca(this, "CkSerieUEmBranco", QStringLiteral("Série 'U' lançar em branco"), false);
    ckNfEntrC = marca(this, "ckNfEntrC", QStringLiteral("Notas Recebidas"), true);
    GeraInventario = marca(this, "GeraInventario", QStringLiteral("Registro de inventário"), false);
    ckECF = marca(this, "ckECF", QStringLiteral("E.C.F."), true);
    GeraIntegTron = marca(this, "GeraIntegTron", QStringLiteral("Integração com Tron"), false);
    GeraRestituicaoST =
        marca(this, "GeraRestituicaoST", QStringLiteral("Restituição de Substituição Tributária"), false);
    GeraRestituicaoST->setToolTip(
        QStringLiteral("Registros de restituição de substituição tributária (Somente MG)"));
    GNRE = marca(this, "GNRE", QStringLiteral("GNRE"), false);
    GNRE->setToolTip(GeraRestituicaoST->toolTip());
    CkSAPI = marca(this, "CkSAPI", QStringLiteral("Registros SAPI"), false);
    CkSAPIEst = marca(this, "CkSAPIEst", QStringLiteral("Reg. inventário"), false);
    DtInventarioSapi = edita(this, "DtInventarioSapi", 95, QStringLiteral("99/99/9999;_"));
    DtInventarioSapi->setToolTip(QStringLiteral("Informe a data do inventário do SAPI"));
    CkGam = marca(this, "CkGam", QStringLiteral("Registros GAM-57"), false);
    ckAjustar = marca(this, "ckAjustar", QStringLiteral("Ajustar Diferenças de Centavos"), false);
    MostraMensagens =
        marca(this, "MostraMensagens", QStringLiteral("Mostrar Mensagens de Advertência"), false);
    EncargosForaNF = marca(this, "EncargosForaNF", QStringLiteral("Encargos fora NF é Substituição"), false);
    CbNotasInutilizadas =
        marca(this, "CbNotasInutilizadas", QStringLiteral("Considerar notas inutilizadas"), false);
    ConverterUnidadeNF =
        marca(this, "ConverterUnidadeNF", QStringLiteral("Converter qtde. NF p/unidade padrão"), true);
    ConverterUnidadeNF->setStyleSheet(QStringLiteral("color: red"));
    ConverterUnidadeNF->setToolTip(semCr(kHintConverter));
    reg88SME =
        marca(this, "reg88SME", QStringLiteral("Registros 88SME - mês sem movimentos de entradas"), false);
    reg88SMS =
        marca(this, "reg88SMS", QStringLiteral("Registros 88SMS - mês sem movimentos de saídas"), false);
    reg88EAN =
        marca(this, "reg88EAN", QStringLiteral("Registros 88EAN - código de barras dos produtos"), false);
    reg88DV = marca(this, "reg88DV",
                    QStringLiteral("Registros 88DV - entrada de produtos em devolução/troca"), false);

    Registro60 = new QGroupBox(QStringLiteral(" Registro 60 do E.C.F. "), this);
    Registro60->setObjectName(QStringLiteral("Registro60"));
    auto *l60 = new QHBoxLayout(Registro60);
    l60->setContentsMargins(8, 2, 8, 2);
    Reg60d = marca(Registro60, "Reg60d", QStringLiteral("60 D"), true);
    Reg60I = marca(Registro60, "Reg60I", QStringLiteral("60 I"), true);
    l60->addWidget(Reg60d);
    l60->addWidget(Reg60I);
    GrupoFinalidade = new QGroupBox(QStringLiteral(" Finalidade "), this);
    RGFinalidade = radios(GrupoFinalidade, "RGFinalidade",
                          {QStringLiteral("Normal"), QStringLiteral("Retificação")}, 0, true);
    GrupoPrecoInventario = new QGroupBox(QStringLiteral(" Utilizar Preço "), this);
    rgPrecoInventario = radios(GrupoPrecoInventario, "rgPrecoInventario",
                               {QStringLiteral("Médio"), QStringLiteral("Custo")}, 0, true);
    GrupoCusto = new QGroupBox(QStringLiteral(" Custo "), this);
    rgCusto = radios(GrupoCusto, "rgCusto", {QStringLiteral("Atual"), QStringLiteral("Do Dia")}, 1, true);
    GrupoEstAtualOuEmData = new QGroupBox(QStringLiteral("Registro de Inventário"), this);
    EstAtualOuEmData = radios(GrupoEstAtualOuEmData, "EstAtualOuEmData",
                              {QStringLiteral("Atual"), QStringLiteral("Em uma determinada data")}, 0);
    LabelDataEst = new QLabel(QStringLiteral("Data do estoque"), this);
    DataEstoque = edita(this, "DataEstoque", 95, QStringLiteral("99/99/9999;_"));
    LabelDataEst->setBuddy(DataEstoque);

    auto *opcoes = new QGridLayout;
    int linha = 0;
    const auto par = [&](QWidget *a, QWidget *b) {
        if (a) {
            opcoes->addWidget(a, linha, 0);
        }
        if (b) {
            opcoes->addWidget(b, linha, 1);
        }
        ++linha;
    };
    auto *sapi = new QWidget(this);
    auto *ls = new QHBoxLayout(sapi);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(CkSAPIEst);
    ls->addWidget(DtInventarioSapi);
    ls->addStretch();
    auto *estoque = new QWidget(this);
    auto *le = new QHBoxLayout(estoque);
    le->setContentsMargins(0, 0, 0, 0);
    le->addWidget(LabelDataEst);
    le->addWidget(DataEstoque);
    le->addStretch();
    par(ckNfSaidC, CkSAPI);
    par(CkSerieUEmBranco, sapi);
    par(ckNfEntrC, CkGam);
    par(GeraInventario, ckAjustar);
    par(ckECF, MostraMensagens);
    par(GeraIntegTron, EncargosForaNF);
    par(GeraRestituicaoST, new QLabel(QStringLiteral("      Tributária Paga na Barreira"), this));
    par(GNRE, CbNotasInutilizadas);
    par(Registro60, ConverterUnidadeNF);
    par(GrupoFinalidade, GrupoEstAtualOuEmData);
    par(GrupoPrecoInventario, estoque);
    par(GrupoCusto, nullptr);
    for (QCheckBox *c : {reg88SME, reg88SMS, reg88EAN, reg88DV}) {
        opcoes->addWidget(c, linha++, 0, 1, 2);
    }

    BtGerar = new QPushButton(QStringLiteral("&Gerar"), this);
    BtGerar->setObjectName(QStringLiteral("BtGerar"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtGerar, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    Status = new QProgressBar(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setVisible(false);
    Barra = new QStatusBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setSizeGripEnabled(false);
    Painel0 = new QLabel(this);
    Painel0->setMinimumWidth(330);
    Painel1 = new QLabel(this);
    Painel1->setMinimumWidth(120);
    Painel1->setAlignment(Qt::AlignCenter);
    Barra->addWidget(Painel0, 1);
    Barra->addWidget(Painel1);

    // Compact enough that every group (inventory ones included) fits under the main window's bars.
    opcoes->setVerticalSpacing(2);
    auto *v = new QVBoxLayout(this);
    v->setSpacing(4);
    v->addLayout(campos);
    v->addLayout(opcoes);
    v->addWidget(Status);
    v->addLayout(botoes);
    v->addWidget(Barra);

    connect(ckNfSaidC, &QCheckBox::toggled, this, [this] { PDependentes(); });
    connect(ckECF, &QCheckBox::toggled, this, [this](bool marcado) {
        Registro60->setVisible(marcado);
        Reg60d->setChecked(marcado);
        Reg60I->setChecked(marcado);
    });
    for (QCheckBox *c : {CkSAPI, CkSAPIEst, CkGam, reg88SME, reg88SMS, reg88EAN, reg88DV}) {
        connect(c, &QCheckBox::toggled, this, [this] { PDependentes(); });
    }
    connect(GeraInventario, &QCheckBox::toggled, this, [this] {
        EstAtualOuEmData->button(0)->setChecked(true);
        PDependentes();
    });
    connect(rgPrecoInventario, &QButtonGroup::idToggled, this, [this] { PMostraCusto(); });
    connect(EstAtualOuEmData, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (!marcado) {
            return;
        }
        const bool emData = id == 1;
        LabelDataEst->setVisible(emData);
        DataEstoque->setVisible(emData);
        LabelDataEst->setEnabled(emData);
        DataEstoque->setEnabled(emData);
        if (emData) {
            DataEstoque->clear();
            DataEstoque->setFocus();
        } else {
            DataEstoque->setText(shell::sessaoAtual().DataMovAtual);
        }
    });
    connect(BtGerar, &QPushButton::clicked, this, [this] { BtGerarClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        PLimpaCampos();
        DataIni->setFocus();
    });
    connect(BtSair, &QPushButton::clicked, this, &TFGeraSintegra::fecha);

    LabelDataEst->setVisible(false);
    DataEstoque->setVisible(false);
    DataEstoque->setEnabled(false);
    PDependentes();
    PLeConfiguracoes();
    // The smallest size is the layout's, with whatever groups are shown: a fixed minimum below it
    // squeezed the option groups to nothing.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

TFGeraSintegra::~TFGeraSintegra() = default;

void TFGeraSintegra::PDependentes()
{
    CkSerieUEmBranco->setVisible(ckNfSaidC->isChecked());
    if (!ckNfSaidC->isChecked()) {
        CkSerieUEmBranco->setChecked(false);
    }
    CkSAPIEst->setVisible(CkSAPI->isChecked());
    if (!CkSAPI->isChecked()) {
        CkSAPIEst->setChecked(false);
    }
    DtInventarioSapi->setVisible(CkSAPIEst->isChecked());
    GrupoPrecoInventario->setVisible(GeraInventario->isChecked() || CkSAPIEst->isChecked());
    GrupoEstAtualOuEmData->setVisible(GeraInventario->isChecked());
    if (!GeraInventario->isChecked()) {
        LabelDataEst->setVisible(false);
        DataEstoque->setVisible(false);
    }
    Registro60->setVisible(ckECF->isChecked());
    PMostraCusto();
}

void TFGeraSintegra::PMostraCusto()
{
    GrupoCusto->setVisible(GrupoPrecoInventario->isVisibleTo(this) && rgPrecoInventario->checkedId() == 1);
}

void TFGeraSintegra::PLimpaCampos()
{
    for (QLineEdit *e : {DataIni, DataFim, Contato, Telefone, Fax, Numero, CEP}) {
        e->clear();
    }
    Painel0->clear();
    for (QPushButton *b : {BtGerar, BtLimpar, BtSair}) {
        b->setEnabled(true);
    }
}

bool TFGeraSintegra::campoVazio(const QLineEdit *e) const
{
    return shell::FSomenteNumeros(e->text()).isEmpty();
}

bool TFGeraSintegra::informa(QLineEdit *campo, const QString &texto, bool aviso)
{
    shell::mostraMensagem(aviso ? shell::TipoMensagem::Aviso : shell::TipoMensagem::Informacao,
                          aviso ? QStringLiteral("Aviso") : QStringLiteral("Informação"), texto);
    campo->setFocus();
    return false;
}

bool TFGeraSintegra::FValidaDataInicial()
{
    if (campoVazio(DataIni)) {
        return informa(DataIni, QStringLiteral("Data inicial não pode ficar em branco!"), true);
    }
    if (!shell::FValidaData(DataIni, QStringLiteral("Data Inicial"))) {
        DataIni->setFocus();
        return false;
    }
    DataFim->setText(shell::FUltimoDiaMes(DataIni->text()));
    return true;
}

bool TFGeraSintegra::FValidaContato(bool carregaFilial)
{
    if (Contato->text().trimmed().isEmpty()) {
        return informa(Contato, QStringLiteral("O Campo \"Pessoa de Contato\" não pode ficar em branco!"));
    }
    if (!carregaFilial) {
        return true;
    }
    // Leaving the contact with Enter brings the branch's own numbers, over what was typed.
    const DadosFilial f = FDadosFilial(*CnCorvane(), shell::sessaoAtual());
    const QString fone = shell::FZeroEsquerda(shell::FSomenteNumeros(f.Telefone), 10);
    Telefone->setText(fone);
    Fax->setText(shell::FAlinhaDireita(fone, 10));
    CEP->setText(shell::FSomenteNumeros(f.Cep));
    if (f.Endereco.contains(QLatin1Char(','))) {
        Numero->setText(FNumeroDoEndereco(f.Endereco).left(5));
    }
    return true;
}

bool TFGeraSintegra::FValidaTelefone()
{
    const QString digitos = shell::FSomenteNumeros(Telefone->text());
    if (digitos.isEmpty()) {
        return informa(Telefone, QStringLiteral("O telefone não pode ficar em branco!"));
    }
    if (digitos.size() < 10) {
        return informa(Telefone, QStringLiteral("O número do telefone não está completo!"));
    }
    return true;
}

bool TFGeraSintegra::FValidaFax()
{
    const QString digitos = shell::FSomenteNumeros(Fax->text());
    if (digitos.isEmpty()) {
        return informa(Fax, QStringLiteral("O fax não pode ficar em branco!"));
    }
    if (digitos.size() < 10) {
        return informa(Fax, QStringLiteral("O número do fax não está completo!"));
    }
    return true;
}

bool TFGeraSintegra::FValidaNumero()
{
    if (Numero->text().isEmpty()) {
        return informa(Numero, QStringLiteral("O número do endereço está em branco!"));
    }
    Numero->setText(FFormataNumeroEndereco(Numero->text()));
    return true;
}

bool TFGeraSintegra::FValidaCEP()
{
    const QString digitos = shell::FSomenteNumeros(CEP->text());
    if (digitos.isEmpty()) {
        return informa(CEP, QStringLiteral("O CEP não pode ficar em branco!"));
    }
    if (digitos.size() < 8) {
        return informa(CEP, QStringLiteral("O CEP não está completo!"));
    }
    return true;
}

bool TFGeraSintegra::FValidaDataInventarioSapi()
{
    if (DtInventarioSapi->isHidden()) {
        return true;
    }
    if (campoVazio(DtInventarioSapi)) {
        return informa(DtInventarioSapi, QStringLiteral("Data não pode ficar em branco!"), true);
    }
    return shell::FValidaData(DtInventarioSapi, QStringLiteral("Data do Inventário"));
}

bool TFGeraSintegra::FValidaDataEstoque()
{
    if (DataEstoque->isHidden() && EstAtualOuEmData->checkedId() != 1) {
        return true;
    }
    if (campoVazio(DataEstoque)) {
        return informa(DataEstoque, QStringLiteral("Data não pode ficar em branco!"), true);
    }
    return shell::FValidaData(DataEstoque, QStringLiteral("Data do Estoque"));
}

bool TFGeraSintegra::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    const std::pair<QWidget *, std::function<bool()>> checagens[] = {
        {DataIni, [this] { return FValidaDataInicial(); }},
        {Contato, [this] { return FValidaContato(true); }},
        {Telefone, [this] { return FValidaTelefone(); }},
        {Fax, [this] { return FValidaFax(); }},
        {Numero, [this] { return FValidaNumero(); }},
        {CEP, [this] { return FValidaCEP(); }},
        {DtInventarioSapi, [this] { return FValidaDataInventarioSapi(); }},
        {DataEstoque, [this] { return FValidaDataEstoque(); }},
    };
    for (const auto &[campo, checa] : checagens) {
        if (foco == campo && !checa()) {
            return true;
        }
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFGeraSintegra::FTeclaEsc(int &tecla)
{
    if (!campoVazio(DataIni) || !campoVazio(DataFim) || !Contato->text().isEmpty()) {
        PLimpaCampos();
        DataIni->setFocus();
        return true;
    }
    return TFrmChildBasico::FTeclaEsc(tecla);
}

OpcoesGeracao TFGeraSintegra::opcoes() const
{
    OpcoesGeracao o;
    o.DataInicial = DataIni->text();
    o.DataFinal = DataFim->text();
    o.DataEstoque = DataEstoque->text();
    o.DataInventarioSapi = DtInventarioSapi->text();
    o.GeraECF = ckECF->isChecked();
    o.GeraSaidas = ckNfSaidC->isChecked();
    o.GeraEntradas = ckNfEntrC->isChecked();
    o.GeraInventario = GeraInventario->isChecked();
    o.GeraSAPI = CkSAPI->isChecked();
    o.GeraSAPIInventario = CkSAPIEst->isChecked();
    o.GeraGAM = CkGam->isChecked();
    o.GeraRestituicaoST = GeraRestituicaoST->isChecked();
    o.GeraGNRE = GNRE->isChecked();
    o.AjustarCentavos = ckAjustar->isChecked();
    o.GeraReg60D = Reg60d->isChecked();
    o.GeraReg60I = Reg60I->isChecked();
    o.MostrarMensagens = MostraMensagens->isChecked();
    o.OpcaoRegInventario = EstAtualOuEmData->checkedId();
    o.OpcaoPrecoInventario = rgPrecoInventario->checkedId();
    o.OpcaoCusto = rgCusto->checkedId();
    o.IgnorarSerieA = true;
    o.Gera88SME = reg88SME->isChecked();
    o.Gera88SMS = reg88SMS->isChecked();
    o.Gera88EAN = reg88EAN->isChecked();
    o.Gera88DV = reg88DV->isChecked();
    o.SerieUEmBranco = CkSerieUEmBranco->isChecked();
    o.ConverterUnidadeNF = ConverterUnidadeNF->isChecked();
    return o;
}

bool TFGeraSintegra::FPreparaGeracao(QString &arquivo)
{
    if (!FValidaDataInicial() || !FValidaContato(false) || !FValidaTelefone() || !FValidaNumero() ||
        !FValidaCEP() || !FValidaFax() || !FValidaDataInventarioSapi() || !FValidaDataEstoque()) {
        return false;
    }
    const shell::Sessao sessao = shell::sessaoAtual();
    if (!shell::mostraRecusa(this, FVerificaCamposFiliais(FDadosFilial(*CnCorvane(), sessao)))) {
        return false;
    }
    const QDate inicio = shell::textoParaData(DataIni->text());
    const QDate fim = shell::textoParaData(DataFim->text());
    if (ckECF->isChecked() &&
        !shell::mostraRecusa(this, FVerificaSerieECF(*CnCorvane(), sessao, inicio, fim))) {
        return false;
    }
    if (!shell::mostraRecusa(this, FRecusaColetoresAusentes(opcoes(), coletores()))) {
        return false;
    }
    arquivo = escolheArquivo()(this, pastaInicial());
    if (arquivo.isEmpty()) {
        return false;
    }
    // The file is only replaced when the run ends well; here it is only shown that it can be written,
    // so a folder that refuses it stops before the month is gathered.
    QSaveFile teste(arquivo);
    if (!teste.open(QIODevice::WriteOnly)) {
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
            QStringLiteral("Ocorreu um erro na criação do Arquivo. Verifique o diretório de "
                           "criação\rO Arquivo LerMe.txt será Excluído. Favor gera-lo "
                           "Novamente. "));
        return false;
    }
    teste.cancelWriting();
    return true;
}

bool TFGeraSintegra::BtGerarClick()
{
    QString arquivo;
    if (!FPreparaGeracao(arquivo)) {
        return false;
    }
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        PGeraArquivo(arquivo);
    } catch (const shell::ErroNegocio &e) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Erro ao gerar o Sintegra\rMotivo: ") + e.texto());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Erro ao gerar o Sintegra\rMotivo: ") +
                                  QString::fromUtf8(e.what()));
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    PGravaConfiguracoes();
    fecha();
    return true;
}

void TFGeraSintegra::PGeraArquivo(const QString &arquivo)
{
    db::Conexao &cx = *CnCorvane();
    const shell::Sessao sessao = shell::sessaoAtual();
    m_dm->Progresso = [this](const QString &passo, int feito, int total) {
        Painel0->setText(passo);
        Status->setVisible(total >= 0);
        if (total >= 0) {
            Status->setMaximum(std::max(total, 1));
            Status->setValue(feito);
            Painel1->setText(QStringLiteral("%1/%2").arg(feito).arg(total));
        }
        // A repaint per hundred rows keeps a month of coupons from waiting on the screen.
        if (total < 0 || feito % 100 == 0 || feito == total) {
            Barra->repaint();
        }
    };
    OpcoesGeracao o = opcoes();
    o.CnCorvaneLocal = conexaoMateriais(&cx);
    ConsultaTipo75Banco consulta75(cx, o.CnCorvaneLocal);
    m_dm->Consulta75 = &consulta75;
    {
        const platform::ArquivoIni ini(shell::TFrmBasico::caminhoEstadoJanelas());
        o.VarianteCfopCabecalho = ini.valor(kSecao, QStringLiteral("VarianteCfopCabecalho"));
        o.VarianteFreteCodigo2 = ini.valor(kSecao, QStringLiteral("VarianteFreteCodigo2"));
    }
    // The gathering and the invalidated numbers read the same snapshot.
    std::optional<LeituraInstantanea> leitura(std::in_place, cx);
    shell::mostraAvisos(PGeraDados(cx, sessao, *m_dm, o, coletores(), [this](const QString &passo) {
        Painel0->setText(passo);
        Barra->repaint();
    }));
    CabecalhoArquivo cab;
    cab.Fax = shell::FSomenteNumeros(Fax->text());
    cab.DataIni = shell::textoParaData(o.DataInicial);
    cab.DataFim = shell::textoParaData(o.DataFinal);
    cab.Retificacao = RGFinalidade->checkedId() == 1;
    cab.Numero = Numero->text();
    cab.Contato = Contato->text();
    cab.Telefone = shell::FSomenteNumeros(Telefone->text());
    OpcoesGravacao og;
    og.Gera60D = o.GeraReg60D;
    og.Gera60I = o.GeraReg60I;
    og.ConsiderarInutilizadas = CbNotasInutilizadas->isChecked();
    if (og.ConsiderarInutilizadas) {
        og.Inutilizadas = FNumerosInutilizados(cx, sessao, cab.DataIni, cab.DataFim);
    }
    leitura.reset();
    m_dm->Progresso = {};
    Status->setVisible(true);
    GravadorSintegra gravador(*m_dm, cab, og, [this](const QString &passo, int feito, int total) {
        if (!passo.isEmpty()) {
            Painel0->setText(passo);
            Status->setVisible(total >= 0);
        }
        if (total >= 0) {
            Status->setMaximum(std::max(total, 1));
            Status->setValue(feito);
            Painel1->setText(QStringLiteral("%1/%2").arg(feito).arg(total));
        }
        Barra->repaint();
    });
    PGravaArquivoSintegra(arquivo, gravador);
    Painel1->clear();
    Status->setVisible(false);
    Painel0->setText(QStringLiteral("Arquivo Gerado..."));
    QApplication::restoreOverrideCursor();
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                          QStringLiteral("O arquivo foi criado no seguinte diretório: ") + arquivo);
    std::vector<shell::Aviso> avisosArquivo;
    for (const QString &a : gravador.avisos()) {
        avisosArquivo.push_back({shell::TipoMensagem::Aviso, a});
    }
    shell::mostraAvisos(avisosArquivo);
    if (!m_dm->Mensagens().isEmpty()) {
        Painel0->setText(QStringLiteral("Foram encontradas divergências..."));
        Status->setMaximum(static_cast<int>(m_dm->Mensagens().size()));
        Status->setValue(0);
        Status->setVisible(true);
        imprimeDivergencias()(cx, m_dm->Mensagens(), [this](int feitas) { Status->setValue(feitas); });
        Status->setVisible(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TFGeraSintegra::PLeConfiguracoes()
{
    const platform::ArquivoIni ini(caminhoEstadoJanelas());
    for (QCheckBox *c : findChildren<QCheckBox *>()) {
        const QString v = ini.valor(kSecao, c->objectName());
        if (!v.isEmpty()) {
            c->setChecked(v == QLatin1String("1"));
        }
    }
    for (QButtonGroup *g : {RGFinalidade, rgPrecoInventario, rgCusto}) {
        bool ok = false;
        const int i = ini.valor(kSecao, g->objectName()).toInt(&ok);
        if (ok && g->button(i)) {
            g->button(i)->setChecked(true);
        }
    }
    DtInventarioSapi->setText(ini.valor(kSecao, QStringLiteral("DtInventarioSapi")));
    PDependentes();
}

void TFGeraSintegra::PGravaConfiguracoes() const
{
    const platform::ArquivoIni antigo(caminhoEstadoJanelas());
    platform::EscritaIni ini(caminhoEstadoJanelas());
    for (const QCheckBox *c : findChildren<QCheckBox *>()) {
        ini.defineValor(c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (const QButtonGroup *g : {RGFinalidade, rgPrecoInventario, rgCusto, EstAtualOuEmData}) {
        ini.defineValor(g->objectName(), QString::number(g->checkedId()));
    }
    ini.defineValor(QStringLiteral("DtInventarioSapi"), DtInventarioSapi->text());
    const QString pasta = antigo.valor(kSecao, QStringLiteral("PastaArquivo"));
    if (!pasta.isEmpty()) {
        ini.defineValor(QStringLiteral("PastaArquivo"), pasta);
    }
    ini.gravaSecao(kSecao);
}

void TFGeraSintegra::closeEvent(QCloseEvent *evento)
{
    TFrmChildBasico::closeEvent(evento);
}

} // namespace sintegra
