#include "CdParaPosto.h"

#include "shell/db/Erros.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Computador.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/Editores.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MenuPrin.h"
#include "station/MensagensPosto.h"
#include "station/ParaPosto.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace posto {

namespace {

const char *const kPosto = "PARAPOSTO";
const QString kSqlCausas = QStringLiteral("SELECT CODCAUSA, DESCRICAO FROM CAUSINV ORDER BY DESCRICAO");
const QString kSqlGrupos = QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY DESCRICAO");

// Tells a pick made with the mouse in a list from one made with the keyboard: only the mouse's
// moves the focus on when the list closes.
int indiceAba(QTabWidget *abas, const QString &titulo)
{
    for (int i = 0; i < abas->count(); ++i)
        if (abas->tabText(i) == titulo)
            return i;
    return -1;
}

QFormLayout *formDe(QWidget *controle)
{
    return controle && controle->parentWidget()
               ? qobject_cast<QFormLayout *>(controle->parentWidget()->layout())
               : nullptr;
}

// Takes the control's row out of its form, to be put back in a row of its own making: the row's
// position and its caption (the caption's label is freed, the control kept).
std::pair<int, QString> tiraLinha(QFormLayout *form, QWidget *controle)
{
    int posicao = -1;
    QFormLayout::ItemRole papel;
    form->getWidgetPosition(controle, &posicao, &papel);
    const QFormLayout::TakeRowResult r = form->takeRow(controle);
    QString rotulo;
    if (r.labelItem) {
        rotulo = static_cast<QLabel *>(r.labelItem->widget())->text();
        delete r.labelItem->widget();
        delete r.labelItem;
    }
    delete r.fieldItem;
    return {posicao, rotulo};
}

// What a masked account field stores: its digits, without the dots and blanks.
QString FDigitosConta(const QString &texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

} // namespace

TFCdParaPosto::TFCdParaPosto(db::Conexao &conexao, QWidget *parent)
    : cadastros::TFParametros(conexao, descricaoParaPosto(), parent, 0), m_conexao(conexao),
      m_estacao(shell::FNomeComputador())
{
    BtOk = BtGravar;
    BtSair = BtFechar;
    BtOk->setText(QStringLiteral("Ok"));
    BtOk->setToolTip(QStringLiteral("Salvar as Configurações"));
    BtSair->setText(QStringLiteral("&Sair"));
    BtSair->setToolTip(QStringLiteral("Sair"));
    // Ok closes the form once saved.
    disconnect(BtOk, &QPushButton::clicked, this, nullptr);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });

    const ListasLidas listas = FLeListasPosto(m_conexao, m_estacao);
    m_listaCarregada = listas.listaEncerrante;
    montaContas();
    montaGeral();
    montaGrupoCombustivel();
    montaConcentrador(listas.vendasComConcentrador);
    Paginas->setCurrentIndex(0);
    // Enter and Up move the focus from the form itself, which a page's scroll area does not see:
    // the field reached is scrolled into view here.
    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
        for (QWidget *w = agora; w && w != this; w = w->parentWidget())
            if (auto *rolagem = qobject_cast<QScrollArea *>(w)) {
                rolagem->ensureWidgetVisible(agora);
                return;
            }
    });
    // Both account groups side by side, without scrolling, inside a 1366x768 screen.
    setMinimumSize(1000, 590);
}

void TFCdParaPosto::preencheLista(QComboBox *lista, const QString &sql, const QString &colunaCodigo)
{
    const QSignalBlocker b(lista);
    lista->clear();
    lista->addItem(QString(), QString());
    for (const db::Linha &l : m_conexao.consultar(sql)) {
        const QString codigo = l.texto(colunaCodigo).trimmed();
        lista->addItem(l.texto(u"DESCRICAO").trimmed() + QStringLiteral("; ") + codigo, codigo);
    }
}

QComboBox *TFCdParaPosto::listaAoLado(QLineEdit *campo, const QString &sql, const QString &colunaCodigo,
                                      bool desceAoAbrir)
{
    auto *lista = new QComboBox(this);
    lista->setMinimumWidth(220);
    preencheLista(lista, sql, colunaCodigo);
    shell::PLigaListaAoCodigo(
        campo, lista,
        [this, lista] {
            if (focusWidget() == lista)
                focusNextChild();
        },
        desceAoAbrir);
    return lista;
}

void TFCdParaPosto::montaContas()
{
    const int aba = indiceAba(Paginas, QString::fromUtf8(kAbaEncerrantes));
    if (aba < 0)
        return;
    auto *rolagem = qobject_cast<QScrollArea *>(Paginas->widget(aba));
    QWidget *pagina = rolagem ? rolagem->widget() : nullptr;
    QFormLayout *form = pagina ? qobject_cast<QFormLayout *>(pagina->layout()) : nullptr;
    if (!form)
        return;
    auto *grupoContas = new QGroupBox(QStringLiteral("  Contas Caixas para:  "), pagina);
    auto *lado = new QHBoxLayout(grupoContas);
    auto *encerrantes = new QGroupBox(QStringLiteral("  Encerrantes  "), grupoContas);
    auto *servicos = new QGroupBox(QStringLiteral("  Serviços  "), grupoContas);
    auto *formEnc = new QFormLayout(encerrantes);
    auto *formSer = new QFormLayout(servicos);
    lado->addWidget(encerrantes);
    lado->addWidget(servicos);
    const QString sql = QStringLiteral("SELECT CONTACX, DESCRICAO FROM PCONTAS ORDER BY DESCRICAO");
    for (const QString &coluna : colunasContasCaixa()) {
        auto *campo = qobject_cast<QLineEdit *>(controle(QString::fromLatin1(kPosto), coluna));
        if (!campo)
            continue;
        const QString rotulo =
            form->labelForField(campo) ? static_cast<QLabel *>(form->labelForField(campo))->text() : coluna;
        const QFormLayout::TakeRowResult r = form->takeRow(campo);
        if (r.labelItem) {
            delete r.labelItem->widget();
            delete r.labelItem;
        }
        delete r.fieldItem;
        // The described field keeps the stored digits; the clerk types under the mask beside it.
        campo->hide();
        auto *edita = new QLineEdit(pagina);
        edita->setObjectName(QStringLiteral("Edita") + coluna);
        edita->setInputMask(QStringLiteral("00.00.000;_"));
        edita->setFixedWidth(90);
        const auto mostraNoEdita = [campo, edita] {
            if (FDigitosConta(edita->text()) == campo->text())
                return;
            const QSignalBlocker b(edita);
            edita->setText(campo->text());
        };
        connect(campo, &QLineEdit::textChanged, edita, mostraNoEdita);
        connect(edita, &QLineEdit::textChanged, campo, [campo, edita] {
            const QString digitos = FDigitosConta(edita->text());
            if (digitos != campo->text().trimmed())
                campo->setText(digitos);
        });
        mostraNoEdita();
        QComboBox *lista = listaAoLado(campo, sql, QStringLiteral("CONTACX"));
        lista->setObjectName(QStringLiteral("Mostra") + coluna);
        auto *linha = new QHBoxLayout;
        linha->addWidget(edita);
        linha->addWidget(lista, 1);
        (coluna.startsWith(QLatin1String("CTACXENC")) ? formEnc : formSer)->addRow(rotulo, linha);
        m_contas[coluna] = {campo, edita, lista};
    }
    form->addRow(grupoContas);
}

void TFCdParaPosto::montaGeral()
{
    CodCausa =
        qobject_cast<QLineEdit *>(controle(QString::fromLatin1(kPosto), QStringLiteral("CODCAUSAINVENTA")));
    if (QFormLayout *form = formDe(CodCausa)) {
        const auto [posicao, rotulo] = tiraLinha(form, CodCausa);
        CodCausa->setFixedWidth(60);
        MostraCausa = listaAoLado(CodCausa, kSqlCausas, QStringLiteral("CODCAUSA"), true);
        MostraCausa->setObjectName(QStringLiteral("MostraCausa"));
        auto *linha = new QHBoxLayout;
        linha->addWidget(CodCausa);
        linha->addWidget(MostraCausa, 1);
        // The causes register, to add one without leaving the form.
        auto *incluiCausa = new QToolButton(this);
        incluiCausa->setObjectName(QStringLiteral("SpeedButton4"));
        incluiCausa->setText(QStringLiteral("..."));
        incluiCausa->setToolTip(QStringLiteral("Inclui Causas de Invetario"));
        connect(incluiCausa, &QToolButton::clicked, this, [] {
            if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin())
                menu->executaItem(QStringLiteral("Causa"));
        });
        linha->addWidget(incluiCausa);
        form->insertRow(posicao, rotulo, linha);
    }
    if (QWidget *casas = controle(QString::fromLatin1(kPosto), QStringLiteral("NUMCASASDECENC")))
        casas->setFixedWidth(60);
    // SupEncerrante: a letter other than the three loads as "Informa" (and is saved so).
    if (auto *sup = qobject_cast<shell::EditorLista *>(
            controle(QString::fromLatin1(kPosto), QStringLiteral("SUPENCERRANTE"))))
        if (sup->valor() != FSupEncerranteNormalizado(sup->valor()))
            sup->defineValor(FSupEncerranteNormalizado(sup->valor()));

    auto *admin =
        qobject_cast<QCheckBox *>(controle(QString::fromLatin1(kPosto), QStringLiteral("USUAADMINENC")));
    QFormLayout *form = formDe(admin);
    if (!form)
        return;
    GrupoLiberar = new QGroupBox(QStringLiteral("Liberar para os demais usuários"), admin->parentWidget());
    GrupoLiberar->setObjectName(QStringLiteral("ListaEncerrante"));
    auto *grade = new QGridLayout(GrupoLiberar);
    const std::vector<bool> marcados =
        FDecodificaItensMarcados(m_listaCarregada, int(itensListaEncerrante().size()));
    for (int i = 0; i < itensListaEncerrante().size(); ++i) {
        auto *item = new QCheckBox(itensListaEncerrante().at(i), GrupoLiberar);
        item->setChecked(marcados[std::size_t(i)]);
        grade->addWidget(item, i / 3, i % 3);
        ItensLiberar.push_back(item);
    }
    form->addRow(GrupoLiberar);
    // The whole page, release list included, inside the window at 1366x768 without scrolling.
    form->setVerticalSpacing(3);
    grade->setVerticalSpacing(2);
    grade->setContentsMargins(6, 2, 6, 2);
    GrupoLiberar->setEnabled(admin->isChecked());
    connect(admin, &QCheckBox::toggled, GrupoLiberar, &QWidget::setEnabled);
}

void TFCdParaPosto::montaGrupoCombustivel()
{
    // Without it no tank can be saved on a new database. It shares the row of the totalisers'
    // decimals, whose field is narrow: the page has no room for a row of its own.
    QWidget *casas = controle(QString::fromLatin1(kPosto), QStringLiteral("NUMCASASDECENC"));
    QFormLayout *form = formDe(casas);
    if (!form)
        return;
    const auto [posicao, rotulo] = tiraLinha(form, casas);
    m_grupoCarregado = FLeGrupoCombustivel(m_conexao, shell::globais().CodEmpresaAtual);
    GrupoCombustivel = new QLineEdit(casas->parentWidget());
    GrupoCombustivel->setObjectName(QStringLiteral("GrupoCombustivel"));
    GrupoCombustivel->setMaxLength(3);
    GrupoCombustivel->setFixedWidth(60);
    GrupoCombustivel->setToolTip(QStringLiteral("Grupo dos produtos aceitos nos tanques desta filial"));
    MostraGrupoCombustivel = listaAoLado(GrupoCombustivel, kSqlGrupos, QStringLiteral("CODGRUPO"));
    MostraGrupoCombustivel->setObjectName(QStringLiteral("MostraGrupoCombustivel"));
    GrupoCombustivel->setText(m_grupoCarregado);
    auto *rotuloGrupo = new QLabel(QStringLiteral("Grupo de Combustíveis:"), casas->parentWidget());
    rotuloGrupo->setBuddy(GrupoCombustivel);
    auto *linha = new QHBoxLayout;
    linha->addWidget(casas);
    linha->addSpacing(24);
    linha->addWidget(rotuloGrupo);
    linha->addWidget(GrupoCombustivel);
    linha->addWidget(MostraGrupoCombustivel, 1);
    form->insertRow(posicao, rotulo, linha);
    QWidget *depois = casas->nextInFocusChain();
    QWidget::setTabOrder(casas, GrupoCombustivel);
    QWidget::setTabOrder(GrupoCombustivel, MostraGrupoCombustivel);
    QWidget::setTabOrder(MostraGrupoCombustivel, depois);
}

bool TFCdParaPosto::GrupoCombustivelExit2()
{
    if (!GrupoCombustivel || !GrupoCombustivel->isEnabled())
        return true;
    const auto g = FGrupoCombustivel(m_conexao, GrupoCombustivel->text());
    if (g) {
        // A group registered after the form opened joins the list.
        if (!g->isEmpty() && MostraGrupoCombustivel->findData(*g) < 0)
            preencheLista(MostraGrupoCombustivel, kSqlGrupos, QStringLiteral("CODGRUPO"));
        if (GrupoCombustivel->text() != *g)
            GrupoCombustivel->setText(*g);
        else
            MostraGrupoCombustivel->setCurrentIndex(std::max(0, MostraGrupoCombustivel->findData(*g)));
        return true;
    }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                          shell::kMsgCodigoGrupoNaoCadastrado);
    GrupoCombustivel->clear();
    focaCampo(GrupoCombustivel, QString::fromUtf8(kAbaGeral));
    return false;
}

void TFCdParaPosto::montaConcentrador(bool mostra)
{
    const int aba = indiceAba(Paginas, QString::fromUtf8(kAbaConcentrador));
    if (aba < 0)
        return;
    if (!mostra) {
        // Not this workstation's page: its values stay as they are.
        QWidget *pagina = Paginas->widget(aba);
        Paginas->removeTab(aba);
        pagina->setParent(this);
        pagina->hide();
        return;
    }
    auto *rolagem = qobject_cast<QScrollArea *>(Paginas->widget(aba));
    QFormLayout *form = rolagem ? qobject_cast<QFormLayout *>(rolagem->widget()->layout()) : nullptr;
    if (!form)
        return;
    auto *grupo = new QGroupBox(QStringLiteral("Alteração nos Preços do Concentrador"), rolagem->widget());
    auto *v = new QVBoxLayout(grupo);
    GridAlteraPreco = new QTableWidget(0, 4, grupo);
    GridAlteraPreco->setObjectName(QStringLiteral("GridAlteraPreco"));
    GridAlteraPreco->setHorizontalHeaderLabels({QStringLiteral("Bico"), QStringLiteral("Descrição"),
                                                QStringLiteral("Concentrador"), QStringLiteral("Preço")});
    // Read only: no routine sends prices to the concentrator, so an edit would be lost.
    GridAlteraPreco->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAlteraPreco->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridAlteraPreco->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->addWidget(GridAlteraPreco);
    shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
    PConfiguraGridAlteraPreco(menu ? menu->ParamsTrelmo().MascPreco : QString());
    form->addRow(grupo);
}

void TFCdParaPosto::PConfiguraGridAlteraPreco(const QString &mascaraPreco)
{
    if (!GridAlteraPreco)
        return;
    GridAlteraPreco->setRowCount(0);
    try {
        for (const PrecoBicoGrade &p : FPrecosGradeConcentrador(m_conexao, mascaraPreco)) {
            const int i = GridAlteraPreco->rowCount();
            GridAlteraPreco->insertRow(i);
            GridAlteraPreco->setItem(i, 0, new QTableWidgetItem(p.bico));
            GridAlteraPreco->setItem(i, 1, new QTableWidgetItem(p.descricao));
            GridAlteraPreco->setItem(i, 2, new QTableWidgetItem(p.concentrador));
            auto *preco = new QTableWidgetItem(p.preco.trimmed());
            preco->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridAlteraPreco->setItem(i, 3, preco);
        }
    } catch (const db::ErroBanco &) {
        // A database without the nozzles' price columns shows an empty grid.
    }
}

QLineEdit *TFCdParaPosto::campoConta(const QString &coluna) const
{
    const auto it = m_contas.find(coluna);
    return it == m_contas.end() ? nullptr : it->second.edita;
}

QComboBox *TFCdParaPosto::listaConta(const QString &coluna) const
{
    const auto it = m_contas.find(coluna);
    return it == m_contas.end() ? nullptr : it->second.lista;
}

QString TFCdParaPosto::contaDigitada(const QString &coluna) const
{
    const auto it = m_contas.find(coluna);
    return it == m_contas.end() ? QString() : it->second.valor->text().trimmed();
}

const TFCdParaPosto::Conta *TFCdParaPosto::contaDoCampo(const QWidget *campo) const
{
    for (const auto &[coluna, c] : m_contas)
        if (campo && (campo == c.valor || campo == c.edita || campo == c.lista))
            return &c;
    return nullptr;
}

void TFCdParaPosto::focaCampo(QWidget *campo, const QString &aba)
{
    const int i = indiceAba(Paginas, aba);
    if (i >= 0)
        Paginas->setCurrentIndex(i);
    campo->setFocus();
}

bool TFCdParaPosto::CtxEditExit2(QLineEdit *campo)
{
    const Conta *c = contaDoCampo(campo);
    if (!c || !c->edita->isEnabled())
        return true;
    const QString m = FVerificaContaCaixa(m_conexao, c->valor->text());
    if (m.isEmpty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), m);
    c->valor->clear();
    focaCampo(c->edita, QString::fromUtf8(kAbaEncerrantes));
    return false;
}

bool TFCdParaPosto::CodCausaExit2()
{
    if (!CodCausa || !CodCausa->isEnabled())
        return true;
    const auto c = FCausaInventario(m_conexao, CodCausa->text());
    if (c) {
        // A cause registered after the form opened joins the list.
        if (MostraCausa && !c->isEmpty() && MostraCausa->findData(*c) < 0)
            preencheLista(MostraCausa, kSqlCausas, QStringLiteral("CODCAUSA"));
        if (CodCausa->text() != *c)
            CodCausa->setText(*c);
        else if (MostraCausa)
            MostraCausa->setCurrentIndex(std::max(0, MostraCausa->findData(*c)));
        return true;
    }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                          posto::kMsgCodigoCausaInvalida);
    CodCausa->clear();
    focaCampo(CodCausa, QString::fromUtf8(kAbaGeral));
    return false;
}

void TFCdParaPosto::showEvent(QShowEvent *evento)
{
    cadastros::TFParametros::showEvent(evento);
    // The user's level, as on every form: below "2" the parameters are only looked at.
    BtOk->setEnabled(shell::FNivelAcessoForm(shell::globais().UsuarioAtual, objectName()).toInt() >= 2);
}

bool TFCdParaPosto::verificaAntesDeGravar()
{
    if (!BtOk->isEnabled())
        return false;
    for (const QString &coluna : colunasContasCaixa())
        if (!CtxEditExit2(campoConta(coluna)))
            return false;
    return GrupoCombustivelExit2() && CodCausaExit2();
}

void TFCdParaPosto::gravaJunto(db::Conexao &conexao)
{
    std::vector<bool> marcados;
    for (QCheckBox *item : ItensLiberar)
        marcados.push_back(item->isChecked());
    ListasPosto l;
    l.listaEncerrante = FCodificaItensMarcados(marcados);
    PGravaListasPosto(conexao, m_estacao, l);
    if (GrupoCombustivel && GrupoCombustivel->text() != m_grupoCarregado)
        PGravaGrupoCombustivel(conexao, shell::globais().CodEmpresaAtual, GrupoCombustivel->text());
}

bool TFCdParaPosto::BtOkClick()
{
    if (!BtGravarClick())
        return false;
    // The tanks and the closings read the group from the session: no new login needed.
    if (GrupoCombustivel)
        shell::globais().GrupoCombustivelEcf = GrupoCombustivel->text();
    fecha();
    return true;
}

bool TFCdParaPosto::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    // Enter leaving an empty code reaches its list already open, to pick from it.
    const auto abreLista = [](QComboBox *lista) {
        lista->setFocus();
        lista->showPopup();
    };
    if (const Conta *c = contaDoCampo(foco)) {
        if (!CtxEditExit2(c->edita))
            return true;
        if (foco == c->edita) {
            if (c->valor->text().trimmed().isEmpty())
                abreLista(c->lista);
            else
                c->lista->setFocus();
            return true;
        }
    }
    if (GrupoCombustivel && (foco == GrupoCombustivel || foco == MostraGrupoCombustivel)) {
        if (!GrupoCombustivelExit2())
            return true;
        if (foco == GrupoCombustivel) {
            if (GrupoCombustivel->text().trimmed().isEmpty())
                abreLista(MostraGrupoCombustivel);
            else
                MostraGrupoCombustivel->setFocus();
            return true;
        }
    }
    if (CodCausa && (foco == CodCausa || foco == MostraCausa)) {
        if (!CodCausaExit2())
            return true;
        if (foco == CodCausa) {
            if (CodCausa->text().trimmed().isEmpty() && MostraCausa)
                abreLista(MostraCausa);
            else
                BtOk->setFocus();
            return true;
        }
    }
    return cadastros::TFParametros::FTeclaEnter(tecla);
}

void TFCdParaPosto::closeEvent(QCloseEvent *evento)
{
    cadastros::TFParametros::closeEvent(evento);
    if (!evento->isAccepted())
        return;
    // The tolerance of the shift schedule as the row holds it now.
    try {
        const db::Resultado r =
            m_conexao.consultar(QStringLiteral("SELECT FIRST 1 TOLERANCIATURNOPROG FROM PARAPOSTO"));
        shell::globais().ToleranciaTurno =
            FToleranciaTurno(r.vazio() || r.primeira().nulo(u"TOLERANCIATURNOPROG")
                                 ? QString()
                                 : r.primeira().texto(u"TOLERANCIATURNOPROG"));
    } catch (const db::ErroBanco &) {
        shell::globais().ToleranciaTurno = QTime(0, 0);
    }
}

} // namespace posto
