#include "FiltroNFEntC.h"

#include "printing/ui/RelatoriosTexto.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/PortasEntrada.h"
#include "security/Alcada.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ConfigVendas.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/Validacao.h"
#include "suppliers/AcessoFornecedor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kDataVazia = QStringLiteral("  /  /    ");

QDate dataDe(const QLineEdit *e)
{
    return QDate::fromString(e->text().trimmed(), S("dd/MM/yyyy"));
}

QButtonGroup *radios(QGroupBox *caixa, const QStringList &textos, int colunas)
{
    auto *grupo = new QButtonGroup(caixa);
    auto *g = new QGridLayout(caixa);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    const int linhas = (int(textos.size()) + colunas - 1) / colunas;
    for (int i = 0; i < textos.size(); ++i) {
        auto *r = new QRadioButton(textos.at(i), caixa);
        grupo->addButton(r, i);
        g->addWidget(r, i % linhas, i / linhas);
    }
    return grupo;
}

QComboBox *lista(db::Conexao &cx, const char *sql, const char *chave, const char *nome)
{
    auto *c = new QComboBox;
    c->addItem(QString(), QString());
    for (const db::Linha &l : cx.consultar(S(sql)))
        c->addItem(l.texto(S(nome)).trimmed() + S(" - ") + l.texto(S(chave)).trimmed(),
                   l.texto(S(chave)).trimmed());
    c->setMinimumContentsLength(28);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The look-up follows the code typed, and a pick copies its code into the edit.
void liga(QLineEdit *codigo, QComboBox *caixa)
{
    QObject::connect(codigo, &QLineEdit::textEdited, caixa, [codigo, caixa] {
        const int i = caixa->findData(codigo->text().trimmed());
        caixa->setCurrentIndex(i < 0 ? 0 : i);
    });
    QObject::connect(caixa, qOverload<int>(&QComboBox::activated), codigo,
                     [codigo, caixa](int i) { codigo->setText(caixa->itemData(i).toString()); });
}

} // namespace

TFFiltroNFEntC::TFFiltroNFEntC(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FFiltroNFEntC"));
    setWindowTitle(S("Listagem de Notas"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);

    auto *topo = new QHBoxLayout;
    auto *gTipo = new QGroupBox(S("Tipo Relatório"));
    RgTipoRel =
        radios(gTipo, {S("Si&ntético"), S("&Analítico"), S("&Espelho NF."), S("Remarcação &Preços")}, 1);
    auto *gOrdem = new QGroupBox(S("Ordem:"));
    rgOrdem =
        radios(gOrdem,
               {S("Código &Fornecedor"), S("N&ome Fornecedor"), S("Data de E&missão"), S("&Data de Entrada"),
                S("N&úmero NF"), S("&Quantidade"), S("Preço U&nitário"), S("&Total Item"), S("Preço &Venda")},
               3);
    topo->addWidget(gTipo);
    topo->addWidget(gOrdem, 1);
    raiz->addLayout(topo);

    auto *gFiltro = new QGroupBox(S("Filtros"));
    auto *g = new QGridLayout(gFiltro);
    g->setVerticalSpacing(3);
    const auto edit = [](const char *nome, int tamanho) {
        auto *e = new QLineEdit;
        e->setObjectName(S(nome));
        e->setMaxLength(tamanho);
        e->setMaximumWidth(QFontMetrics(e->font()).horizontalAdvance(QString(tamanho + 2, QLatin1Char('W'))));
        return e;
    };
    const auto data = [](const char *nome) {
        auto *e = new QLineEdit;
        e->setObjectName(S(nome));
        e->setInputMask(S("99/99/9999;_"));
        e->setMaximumWidth(QFontMetrics(e->font()).horizontalAdvance(S("00/00/00000")) + 12);
        return e;
    };
    CodEmpresa1 = edit("CodEmpresa1", 2);
    CodEmpresa2 = edit("CodEmpresa2", 2);
    for (QLineEdit *e : {CodEmpresa1, CodEmpresa2})
        connect(e, &QLineEdit::textEdited, e, [e] {
            const int c = e->cursorPosition();
            e->setText(e->text().toUpper());
            e->setCursorPosition(c);
        });
    MostraEmpresa1 = lista(m_cx, "SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA",
                           "CODEMPRESA", "NOMEEMPRESA");
    MostraEmpresa2 = lista(m_cx, "SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA",
                           "CODEMPRESA", "NOMEEMPRESA");
    MostraEmpresa1->setObjectName(S("MostraEmpresa1"));
    MostraEmpresa2->setObjectName(S("MostraEmpresa2"));
    CodFornec = edit("CodFornec", 6);
    MostraFornec = new QComboBox;
    MostraFornec->addItem(QString(), QString());
    for (const fornecedores::ItemFornecedor &it : fornecedores::fornecedoresPorNome(m_cx))
        MostraFornec->addItem(it.nome.trimmed() + S(" - ") + it.codigo.trimmed(), it.codigo.trimmed());
    MostraFornec->setMinimumContentsLength(28);
    MostraFornec->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    MostraFornec->setObjectName(S("MostraFornec"));
    liga(CodEmpresa1, MostraEmpresa1);
    liga(CodEmpresa2, MostraEmpresa2);
    liga(CodFornec, MostraFornec);
    // A pick from a list is checked as the code typed with Enter, and the focus goes on from there; a blank
    // pick (every branch, any supplier) goes on at once.
    for (const auto &[codigo, caixa] :
         {std::pair{CodEmpresa1, MostraEmpresa1}, std::pair{CodEmpresa2, MostraEmpresa2},
          std::pair{CodFornec, MostraFornec}})
        connect(caixa, qOverload<int>(&QComboBox::activated), this, [this, codigo = codigo](int) {
            if (codigo->text().trimmed().isEmpty()) {
                focusNextChild();
                return;
            }
            codigo->setFocus();
            int enter = Qt::Key_Return;
            FTeclaEnter(enter);
        });
    NumeroNF = edit("NumeroNF", 10);
    EmissaoIni = data("EmissaoIni");
    EmissaoFim = data("EmissaoFim");
    EntradaIni = data("EntradaIni");
    EntradaFim = data("EntradaFim");
    const auto rotulo = [](const char *t, QWidget *par) {
        auto *l = new QLabel(S(t));
        l->setBuddy(par);
        return l;
    };
    g->addWidget(rotulo("Empresa Inicial", CodEmpresa1), 0, 0);
    g->addWidget(CodEmpresa1, 0, 1);
    g->addWidget(MostraEmpresa1, 0, 2);
    g->addWidget(rotulo("Empresa Final", CodEmpresa2), 1, 0);
    g->addWidget(CodEmpresa2, 1, 1);
    g->addWidget(MostraEmpresa2, 1, 2);
    g->addWidget(rotulo("Fornecedor", CodFornec), 2, 0);
    g->addWidget(CodFornec, 2, 1);
    g->addWidget(MostraFornec, 2, 2);
    g->addWidget(rotulo("Número NF", NumeroNF), 3, 0);
    g->addWidget(NumeroNF, 3, 1);
    auto *datas = new QHBoxLayout;
    datas->addWidget(EmissaoIni);
    datas->addWidget(new QLabel(S("a")));
    datas->addWidget(EmissaoFim);
    datas->addStretch();
    g->addWidget(rotulo("Data Emissão", EmissaoIni), 4, 0);
    g->addLayout(datas, 4, 1, 1, 2);
    auto *datas2 = new QHBoxLayout;
    datas2->addWidget(EntradaIni);
    datas2->addWidget(new QLabel(S("a")));
    datas2->addWidget(EntradaFim);
    datas2->addStretch();
    g->addWidget(rotulo("Data Entrada", EntradaIni), 5, 0);
    g->addLayout(datas2, 5, 1, 1, 2);

    auto *gOper = new QGroupBox(S("Operações"));
    auto *vo = new QVBoxLayout(gOper);
    ListOper = new QListWidget;
    ListOper->setObjectName(S("ListOper"));
    for (const QString &op : FOperacoesListagem(m_cx)) {
        auto *it = new QListWidgetItem(op, ListOper);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    CheckBox1 = new QCheckBox(S("Selecionar Todos"));
    vo->addWidget(ListOper);
    vo->addWidget(CheckBox1);
    auto *meio = new QHBoxLayout;
    meio->addWidget(gFiltro, 3);
    meio->addWidget(gOper, 2);
    raiz->addLayout(meio);

    auto *opcoes = new QHBoxLayout;
    CbNfNaoFinalizada = new QCheckBox(S("Notas Fiscais não finalizadas."));
    RefProd = new QCheckBox(S("Referência do Produto"));
    RefFabr = new QCheckBox(S("Referência do Fabricante"));
    opcoes->addWidget(CbNfNaoFinalizada);
    opcoes->addWidget(RefProd);
    opcoes->addWidget(RefFabr);
    opcoes->addStretch();
    raiz->addLayout(opcoes);
    ProgressEnt = new QProgressBar;
    ProgressEnt->setTextVisible(false);
    ProgressEnt->setMaximumHeight(12);
    raiz->addWidget(ProgressEnt);

    auto *botoes = new QHBoxLayout;
    BtImp = new QPushButton(S("&Imprimir"));
    BtNovoRel = new QPushButton(S("&Limpar"));
    BtConfig = new QPushButton(S("&Configurar"));
    BtSair = new QPushButton(S("&Sair"));
    botoes->addStretch();
    for (QPushButton *b : {BtImp, BtNovoRel, BtConfig, BtSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(BtImp, &QPushButton::clicked, this, [this] { BtImpClick(); });
    connect(BtNovoRel, &QPushButton::clicked, this, [this] { BtNovoRelClick(); });
    connect(BtConfig, &QPushButton::clicked, this, [this] { BtConfigClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    connect(RgTipoRel, &QButtonGroup::idClicked, this, [this](int) { RgTipoRelClick(); });
    connect(RefProd, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            RefFabr->setChecked(false);
    });
    connect(RefFabr, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            RefProd->setChecked(false);
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        bool todos = true;
        for (int i = 0; i < ListOper->count(); ++i)
            todos = todos && ListOper->item(i)->checkState() == Qt::Checked;
        // Unticking clears the list only when every operation was ticked.
        if (on || todos)
            for (int i = 0; i < ListOper->count(); ++i)
                ListOper->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    connect(ListOper, &QListWidget::itemChanged, this, [this](QListWidgetItem *it) {
        if (it->checkState() == Qt::Unchecked && CheckBox1->isChecked()) {
            const QSignalBlocker b(CheckBox1);
            CheckBox1->setChecked(false);
        }
    });

    // The manager check through the security area: ADMIN and MESTRE, or CADUSUA.GERENTE "S".
    const shell::Sessao s = shell::sessaoAtual();
    const QString usuario = s.UsuarioAtual.trimmed().toUpper();
    m_gerente = usuario == QLatin1String("ADMIN") || usuario == QLatin1String("MESTRE") ||
                seguranca::FCredenciaisDoUsuario(m_cx, s.UsuarioAtual).ehGerente();
    m_colunas = std::make_unique<shell::TListagemConfigurada>(m_cx, kFormVarCorelListagem);
    m_colunas->PCarregaOrdemPadrao();
    PCamposLimpa();
    defineTeclaF(12, BtImp);
}

TFFiltroNFEntC::~TFFiltroNFEntC()
{
    if (m_colunas)
        m_colunas->PRestauraOrdemColunas();
}

bool TFFiltroNFEntC::podeConfigurar() const
{
    return m_gerente && RgTipoRel->checkedId() == int(TipoListagemNotas::Sintetico);
}

void TFFiltroNFEntC::RgTipoRelClick()
{
    const auto tipo = TipoListagemNotas(RgTipoRel->checkedId());
    RefProd->setVisible(tipo == TipoListagemNotas::Analitico);
    RefFabr->setVisible(tipo == TipoListagemNotas::Analitico);
    BtConfig->setEnabled(podeConfigurar());
    const bool itens = FOrdemDeItensPermitida(tipo);
    for (int i = 5; i <= 8; ++i)
        rgOrdem->button(i)->setEnabled(itens);
    const auto ordem = OrdemListagemNotas(rgOrdem->checkedId());
    const OrdemListagemNotas nova = FOrdemDoTipo(tipo, ordem);
    if (nova != ordem)
        rgOrdem->button(int(nova))->setChecked(true);
}

void TFFiltroNFEntC::PCamposLimpa()
{
    rgOrdem->button(int(OrdemListagemNotas::NumeroNF))->setChecked(true);
    for (QLineEdit *e : {CodEmpresa1, CodEmpresa2, CodFornec, NumeroNF})
        e->clear();
    for (QComboBox *c : {MostraEmpresa1, MostraEmpresa2, MostraFornec})
        c->setCurrentIndex(0);
    for (QLineEdit *e : {EmissaoIni, EmissaoFim, EntradaIni, EntradaFim})
        e->setText(kDataVazia);
    // Nothing printed: an empty bar (a maximum of 0 would be Qt's busy bar).
    ProgressEnt->setRange(0, 1);
    ProgressEnt->setValue(0);
    for (QCheckBox *c : {CheckBox1, RefProd, RefFabr, CbNfNaoFinalizada})
        c->setChecked(false);
    for (int i = 0; i < ListOper->count(); ++i)
        ListOper->item(i)->setCheckState(Qt::Unchecked);
    RgTipoRel->button(0)->setChecked(true);
    RgTipoRelClick();
    RgTipoRel->button(0)->setFocus();
}

void TFFiltroNFEntC::BtNovoRelClick()
{
    PCamposLimpa();
}

void TFFiltroNFEntC::BtConfigClick()
{
    if (!podeConfigurar())
        return;
    m_colunas->PCarregaOrdemPadrao();
    m_configurou = true;
    shell::TFConfigVendas dlg(*m_colunas, this);
    dlg.setWindowTitle(S("Configuração de Notas Fiscais de Entradas"));
    dlg.exec();
    BtImp->setFocus();
}

FiltroListagemNotas TFFiltroNFEntC::filtro() const
{
    FiltroListagemNotas f;
    f.empresa1 = CodEmpresa1->text().trimmed();
    f.empresa2 = CodEmpresa2->text().trimmed();
    f.fornecedor = CodFornec->text().trimmed();
    f.numeroNf = NumeroNF->text().trimmed();
    f.emissaoIni = dataDe(EmissaoIni);
    f.emissaoFim = dataDe(EmissaoFim);
    f.entradaIni = dataDe(EntradaIni);
    f.entradaFim = dataDe(EntradaFim);
    for (int i = 0; i < ListOper->count(); ++i)
        if (ListOper->item(i)->checkState() == Qt::Checked)
            f.operacoes << ListOper->item(i)->text();
    f.naoFinalizadas = CbNfNaoFinalizada->isChecked();
    f.tipo = TipoListagemNotas(RgTipoRel->checkedId());
    f.ordem = FOrdemDoTipo(f.tipo, OrdemListagemNotas(rgOrdem->checkedId()));
    f.refProduto = RefProd->isVisible() && RefProd->isChecked();
    f.refFabricante = RefFabr->isVisible() && RefFabr->isChecked();
    return f;
}

void TFFiltroNFEntC::aplicaCodigos(const FiltroListagemNotas &f)
{
    const auto poe = [](QLineEdit *e, QComboBox *c, const QString &v) {
        e->setText(v);
        const int i = c->findData(v);
        c->setCurrentIndex(i < 0 ? 0 : i);
    };
    poe(CodEmpresa1, MostraEmpresa1, f.empresa1);
    poe(CodEmpresa2, MostraEmpresa2, f.empresa2);
    poe(CodFornec, MostraFornec, f.fornecedor);
}

bool TFFiltroNFEntC::recusa(const shell::Recusa &r)
{
    if (r.aceita())
        return true;
    shell::mostraRecusa(this, r);
    if (QWidget *w = findChild<QWidget *>(r.campo))
        w->setFocus();
    return false;
}

bool TFFiltroNFEntC::confereData(QLineEdit *ed)
{
    const bool inicio = ed == EmissaoIni || ed == EntradaIni;
    QLineEdit *ini = ed == EmissaoIni || ed == EmissaoFim ? EmissaoIni : EntradaIni;
    QLineEdit *fim = ini == EmissaoIni ? EmissaoFim : EntradaFim;
    if (ed->text().trimmed() == QLatin1String("//") ||
        ed->text().remove(QLatin1Char('/')).trimmed().isEmpty()) {
        ed->setText(inicio ? S("01/01/1950") : S("01/01/2999"));
        return true;
    }
    // The other date still blank takes its default first, so the period compares two dates.
    QLineEdit *outra = inicio ? fim : ini;
    if (outra->text().remove(QLatin1Char('/')).trimmed().isEmpty())
        outra->setText(inicio ? S("01/01/2999") : S("01/01/1950"));
    return shell::FValidaPeriodo(ini, fim, S("Data Inicial"), S("Data Final"), inicio ? S("Ini") : S("Fim"),
                                 false);
}

bool TFFiltroNFEntC::confere(QWidget *campo)
{
    if (campo == EmissaoIni || campo == EmissaoFim || campo == EntradaIni || campo == EntradaFim)
        return confereData(static_cast<QLineEdit *>(campo));
    if (campo != CodEmpresa1 && campo != CodEmpresa2 && campo != CodFornec)
        return true;
    FiltroListagemNotas f = filtro();
    const shell::Recusa r = campo == CodEmpresa1   ? CodEmpresa1Exit1(m_cx, f)
                            : campo == CodEmpresa2 ? CodEmpresa2Exit2(m_cx, f)
                                                   : CodFornecExit2(m_cx, f);
    aplicaCodigos(f);
    if (!recusa(r))
        return false;
    // A branch accepted goes on to the next code: the second branch, then the supplier.
    if (campo == CodEmpresa1 && !CodEmpresa1->text().isEmpty()) {
        CodEmpresa2->setFocus();
        CodEmpresa2->selectAll();
        return false;
    }
    if (campo == CodEmpresa2 && !CodEmpresa2->text().isEmpty()) {
        CodFornec->setFocus();
        CodFornec->selectAll();
        return false;
    }
    return true;
}

bool TFFiltroNFEntC::FTeclaEnter(int &tecla)
{
    QWidget *f = QApplication::focusWidget();
    if (f == ListOper) {
        focusNextChild();
        return true;
    }
    if (f && !confere(f))
        return true;
    // A code left blank opens its look-up list: the clerk picks the branch or the supplier by name.
    const std::pair<QLineEdit *, QComboBox *> listas[] = {
        {CodEmpresa1, MostraEmpresa1}, {CodEmpresa2, MostraEmpresa2}, {CodFornec, MostraFornec}};
    for (const auto &[codigo, caixa] : listas)
        if (f == codigo && codigo->text().trimmed().isEmpty()) {
            caixa->setFocus();
            caixa->showPopup();
            return true;
        }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

void TFFiltroNFEntC::BtImpClick()
{
    for (QWidget *w : std::initializer_list<QWidget *>{CodEmpresa1, CodEmpresa2, EmissaoIni, EmissaoFim,
                                                       EntradaIni, EntradaFim}) {
        if (w == CodEmpresa1 || w == CodEmpresa2) {
            FiltroListagemNotas f = filtro();
            const shell::Recusa r = w == CodEmpresa1 ? CodEmpresa1Exit1(m_cx, f) : CodEmpresa2Exit2(m_cx, f);
            aplicaCodigos(f);
            if (!recusa(r))
                return;
        } else if (!confereData(static_cast<QLineEdit *>(w))) {
            return;
        }
    }
    FiltroListagemNotas f = filtro();
    FCompletaFiltro(m_cx, f);
    shell::ColunasRelatorio colunas;
    if (f.tipo == TipoListagemNotas::Sintetico && !m_colunas->FMontaColunasRelatorio(m_configurou, colunas)) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"),
                              S("Não existem campos definidos para esta consulta"));
        return;
    }
    const db::Resultado notas = FSelecionaNotas(m_cx, f);
    if (notas.vazio()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"),
                              S("Não existem valores para esta seleção."));
        BtNovoRelClick();
        return;
    }
    const shell::Sessao s = shell::sessaoAtual();
    const CabecalhoListagem cab{s.NomeFilialAtual, s.TituloSistema, s.CodEmpresaAtual};
    ProgressEnt->setMaximum(notas.quantidade());
    ProgressEnt->setValue(0);
    const auto avanca = [this] { ProgressEnt->setValue(ProgressEnt->value() + 1); };
    std::vector<shell::Aviso> avisos;
    const bool impresso = impressao::FExecutaRelatorioTexto(
        m_cx, kRelatorioListagemNotas, [](impressao::TPrintFast &) {},
        [&](impressao::TPrintFast &pf) {
            switch (f.tipo) {
            case TipoListagemNotas::Sintetico:
                PRelSintetico(pf, m_cx, f, cab, notas, colunas, avisos, avanca);
                break;
            case TipoListagemNotas::Analitico:
                PRelAnalitico(pf, m_cx, f, cab, notas, avanca);
                break;
            case TipoListagemNotas::Espelho:
                PRelEspelhoNF(pf, m_cx, f, cab, notas, avanca);
                break;
            case TipoListagemNotas::Remarcacao:
                PRelRemarcacaoPrecos(pf, m_cx, f, cab, notas, avanca);
                break;
            }
        });
    shell::mostraAvisos(avisos);
    // Cancelled in the prompt, the filters stay for another try.
    if (impresso)
        BtNovoRelClick();
    else
        ProgressEnt->setValue(0);
}

TFFiltroNFEntC *abreListagemNotas(db::Conexao &conexao)
{
    TFFiltroNFEntC *f =
        shell::janelaUnica<TFFiltroNFEntC>([&conexao] { return new TFFiltroNFEntC(conexao); });
    f->mostra();
    return f;
}

void instalaListagemNotasEntrada()
{
    instalaListagemNotas([](TFEntProd &form) { abreListagemNotas(form.conexao()); });
}

} // namespace compras
