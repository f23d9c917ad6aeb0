#include "CadastrosPosto.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "station/ListasPosto.h"
#include "station/MensagensPosto.h"
#include "station/RecusaPosto.h"
#include "station/Tanques.h"
#include "station/Turnos.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace posto {

namespace {

QString textoDe(const shell::RegistroCadastro &r, const char *campo)
{
    const auto it = r.find(QLatin1String(campo));
    return it == r.end() || db::ehNulo(it->second) ? QString() : db::paraTexto(it->second).trimmed();
}

// The records belong to the branch the clerk works in: shown, never typed.
void preparaFilial(QWidget *filial)
{
    auto *p = qobject_cast<shell::EditorPesquisa *>(filial);
    if (auto *e = p ? p->codigo() : qobject_cast<QLineEdit *>(filial)) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
}

// Its name is looked up: only once the form has its connection.
void mostraFilialAtual(shell::TFrmCadastroBasico *form)
{
    QWidget *filial = form->editor(QStringLiteral("CODEMPRESA"));
    if (filial && form->CnCorvane() && form->CnCorvane()->conectado())
        shell::defineValorBanco(filial, shell::globais().CodEmpresaAtual);
}

void focaQuandoLivre(QWidget *w, int espera = 0)
{
    QTimer::singleShot(espera, w, [w] {
        if (QApplication::activeModalWidget())
            focaQuandoLivre(w, 50);
        else if (w->isEnabled() && w->isVisible())
            w->setFocus();
    });
}

// The row of the base form's layout that holds `w`.
QBoxLayout *linhaDe(QLayout *layout, QWidget *w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return qobject_cast<QBoxLayout *>(layout);
        if (QBoxLayout *l = linhaDe(item->layout(), w))
            return l;
    }
    return nullptr;
}

// A button beside a field that opens another register from the menu, to add what the field lacks
// without leaving the form; `aoFechar` runs when that register closes.
QToolButton *botaoCadastro(shell::TFrmCadastroBasico *form, QWidget *aoLadoDe, const char *nome,
                           const char *dica, const char *item, const char *formAberto = nullptr,
                           std::function<void()> aoFechar = {})
{
    auto *b = new QToolButton(form);
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8(dica));
    // Out of the Enter walk: the register is also on the menu.
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, form, [form, item, formAberto, aoFechar] {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        menu->executaItem(QLatin1String(item));
        QApplication::restoreOverrideCursor();
        // The register the item opened (or had open), by its name on the menu.
        if (QWidget *w = formAberto ? menu->formAberto(QLatin1String(formAberto)) : nullptr; w && aoFechar)
            QObject::connect(w, &QObject::destroyed, form, aoFechar);
    });
    if (QBoxLayout *linha = linhaDe(form->areaCampos()->layout(), aoLadoDe))
        linha->insertWidget(linha->indexOf(aoLadoDe) + 1, b);
    return b;
}

// Lista asks the order, then prints every branch's records.
void imprimeEmOrdem(db::Conexao *c, const shell::DescricaoCadastro &d, shell::PedidoLista &pedido)
{
    if (!c)
        return;
    PMontaListaPosto(*c, shell::sessaoAtual(), d, pedido,
                     shell::confirma(QStringLiteral("Confirmação"), perguntaOrdemAlfabetica()));
}

} // namespace

// ---------------------------------------------------------------- tanks

TFCadTanques::TFCadTanques(QWidget *parent) : TFrmCadastroBasico(&descricaoTanques(), parent)
{
    preparaFilial(editor(QStringLiteral("CODEMPRESA")));
    mostraFilialAtual(this);
    if (QWidget *produto = editor(QStringLiteral("CODPROD")))
        BtIncProd = botaoCadastro(this, produto, "BtIncProd", "Inclui Produtos", "Cad00002");
}

void TFCadTanques::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente == this)
        mostraFilialAtual(this);
}

void TFCadTanques::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this || !habilita || Modo() != shell::ModoTela::Alteracao || !CnCorvane())
        return;
    // Sales under the tank's grade tie it to its fuel.
    const shell::RegistroCadastro r = registroNaTela();
    if (QWidget *produto = editor(QStringLiteral("CODPROD")))
        executa([&] {
            if (FTanqueTemVendas(*CnCorvane(), textoDe(r, "CODTANQUE"), textoDe(r, "CODPROD")))
                produto->setEnabled(false);
        });
}

bool TFCadTanques::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    // The fuel group is the session's: checked here, after the register's own rules.
    if (CnCorvane()) {
        const QString produto = textoDe(registroNaTela(), "CODPROD");
        if (const QString recusa =
                FRecusaProdutoTanque(*CnCorvane(), produto, shell::sessaoAtual().GrupoCombustivelEcf);
            !recusa.isEmpty()) {
            shell::mostraRecusa(
                this, shell::Recusa::de(recusa, QStringLiteral("CODPROD"), shell::TipoMensagem::Informacao)
                          .comTitulo(QStringLiteral("Informação")));
            return false;
        }
        if (QWidget *campo = editor(QStringLiteral("CODPROD")))
            shell::defineValorBanco(campo, shell::FZeroEsquerda(produto, 6));
    }
    // The code names the tank's grade: "01/02" is grade 0102.
    const QString recusa = FRecusaCodigoTanque(textoDe(registroNaTela(), "CODTANQUE"));
    if (recusa.isEmpty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), recusa);
    return false;
}

bool TFCadTanques::eventFilter(QObject *objeto, QEvent *evento)
{
    // Tab leaves a new code as Enter does only when it has the tank's form; a blank one moves freely.
    auto *chave = qobject_cast<QLineEdit *>(CampoChave());
    if (chave && objeto == chave && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Tab && chave->isEnabled() &&
        Modo() == shell::ModoTela::Inclusao)
        if (const QString codigo = FNormalizaCodigoPar(chave->text()); !codigo.isEmpty())
            if (const QString recusa = FRecusaCodigoTanque(codigo); !recusa.isEmpty()) {
                shell::Recusa r;
                recusaInformacao(r, recusa, descricaoTanques().chave.campo);
                shell::mostraRecusa(this, r);
                chave->setFocus();
                return true;
            }
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

void TFCadTanques::PGravaDados()
{
    if (!CnCorvane())
        return;
    const shell::Sessao sessao = shell::sessaoAtual();
    PGravaTanque(*CnCorvane(), sessao, registroNaTela(), Modo(), sessao.GrupoCombustivelEcf);
}

void TFCadTanques::PExcluiRegistroAtual()
{
    if (!CnCorvane())
        return;
    const shell::RegistroCadastro r = registroNaTela();
    PExcluiTanque(*CnCorvane(), shell::sessaoAtual(), textoDe(r, "CODEMPRESA"), textoDe(r, "CODTANQUE"));
}

void TFCadTanques::PImprimeLista(shell::PedidoLista &pedido)
{
    imprimeEmOrdem(CnCorvane(), descricaoTanques(), pedido);
}

QString TFCadTanques::motivoBloqueioExclusao()
{
    if (!CnCorvane())
        return {};
    const shell::RegistroCadastro r = registroNaTela();
    return FMotivoTanqueNaoExclui(*CnCorvane(), textoDe(r, "CODEMPRESA"), textoDe(r, "CODTANQUE"));
}

// ---------------------------------------------------------------- pumps and nozzles

TFCadBombas::TFCadBombas(QWidget *parent) : TFrmCadastroBasico(&descricaoBombas(), parent)
{
    preparaFilial(editor(QStringLiteral("CODEMPRESA")));
    mostraFilialAtual(this);

    m_grupoBomba = new QGroupBox(QStringLiteral("Dados da bomba"), areaCampos());
    m_grupoBomba->setObjectName(QStringLiteral("GrupoDadosBomba"));
    auto *g = new QGridLayout(m_grupoBomba);
    EdtNumSerie = new QLineEdit(m_grupoBomba);
    EdtNumSerie->setObjectName(QStringLiteral("EdtNumSerie"));
    EdtFabricante = new QLineEdit(m_grupoBomba);
    EdtFabricante->setObjectName(QStringLiteral("EdtFabricante"));
    EdtModelo = new QLineEdit(m_grupoBomba);
    EdtModelo->setObjectName(QStringLiteral("EdtModelo"));
    for (QLineEdit *e : {EdtNumSerie, EdtFabricante, EdtModelo}) {
        e->setMaxLength(60);
        e->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    }
    connect(EdtFabricante, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int p = EdtFabricante->cursorPosition();
        EdtFabricante->setText(t.toUpper());
        EdtFabricante->setCursorPosition(p);
    });
    g->addWidget(new QLabel(QStringLiteral("Número de série"), m_grupoBomba), 0, 0);
    g->addWidget(EdtNumSerie, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fabricante"), m_grupoBomba), 1, 0);
    g->addWidget(EdtFabricante, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Modelo"), m_grupoBomba), 2, 0);
    g->addWidget(EdtModelo, 2, 1);
    auto *medicao = new QGroupBox(QStringLiteral("Identificador de medição"), m_grupoBomba);
    auto *hm = new QHBoxLayout(medicao);
    RbAnalogico = new QRadioButton(QStringLiteral("Analógico"), medicao);
    RbDigital = new QRadioButton(QStringLiteral("Digital"), medicao);
    RbAnalogico->setChecked(true);
    m_medicao = new QButtonGroup(this);
    m_medicao->addButton(RbAnalogico, 0);
    m_medicao->addButton(RbDigital, 1);
    hm->addWidget(RbAnalogico);
    hm->addWidget(RbDigital);
    g->addWidget(medicao, 3, 0, 1, 2);

    m_grupoLacres = new QGroupBox(QStringLiteral("Lacres da bomba"), areaCampos());
    m_grupoLacres->setObjectName(QStringLiteral("GrupoLacres"));
    auto *gl = new QGridLayout(m_grupoLacres);
    EdtDataLacre = new shell::EditorData(m_grupoLacres);
    EdtDataLacre->setObjectName(QStringLiteral("EdtDataLacre"));
    EdtNumeroLacre = new QLineEdit(m_grupoLacres);
    EdtNumeroLacre->setObjectName(QStringLiteral("EdtNumeroLacre"));
    EdtNumeroLacre->setMaxLength(20);
    EdtNumeroLacre->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\p{L}\\p{N} ]*")), EdtNumeroLacre));
    auto *btIncluir = new QPushButton(QStringLiteral("Incluir (F2)"), m_grupoLacres);
    btIncluir->setToolTip(QStringLiteral("Incluir (F2)"));
    auto *btExcluir = new QPushButton(QStringLiteral("Excluir (F4)"), m_grupoLacres);
    btExcluir->setToolTip(QStringLiteral("Excluir (F4)"));
    btIncluir->setFocusPolicy(Qt::NoFocus);
    btExcluir->setFocusPolicy(Qt::NoFocus);
    connect(btIncluir, &QPushButton::clicked, this, [this] { BtIncluirLacreClick(); });
    connect(btExcluir, &QPushButton::clicked, this, [this] { BtExcluirLacreClick(); });
    GridLacres = new QTableWidget(0, 2, m_grupoLacres);
    GridLacres->setObjectName(QStringLiteral("GridLacres"));
    GridLacres->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Número do Lacre")});
    GridLacres->setColumnWidth(0, 90);
    GridLacres->horizontalHeader()->setStretchLastSection(true);
    GridLacres->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLacres->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLacres->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLacres->setMinimumSize(fontMetrics().averageCharWidth() * 40, 120);
    EdtDataLacre->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("99/99/99999")) + 14);
    EdtNumeroLacre->setMinimumWidth(fontMetrics().averageCharWidth() * 22);
    gl->addWidget(new QLabel(QStringLiteral("Data"), m_grupoLacres), 0, 0);
    gl->addWidget(EdtDataLacre, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Número"), m_grupoLacres), 0, 2);
    gl->addWidget(EdtNumeroLacre, 0, 3);
    auto *botoesLacre = new QHBoxLayout;
    botoesLacre->addStretch(1);
    botoesLacre->addWidget(btIncluir);
    botoesLacre->addWidget(btExcluir);
    gl->addLayout(botoesLacre, 1, 0, 1, 4);
    gl->addWidget(GridLacres, 2, 0, 1, 4);

    auto *lado = new QWidget(areaCampos());
    auto *hl = new QHBoxLayout(lado);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(m_grupoBomba, 1);
    hl->addWidget(m_grupoLacres, 1);
    if (areaCampos()->layout())
        areaCampos()->layout()->addWidget(lado);
    // Enter in the seal number adds it, as the clerk expects from the grid beside it.
    connect(EdtNumeroLacre, &QLineEdit::returnPressed, this, [this] { BtIncluirLacreClick(); });
    // The tank typed or picked from the branch's tanks by description.
    if (auto *tanque = qobject_cast<QLineEdit *>(editor(QStringLiteral("CODTANQUE")))) {
        MostraTanque = new QComboBox(this);
        MostraTanque->setObjectName(QStringLiteral("MostraTanque"));
        MostraTanque->setMinimumContentsLength(30);
        MostraTanque->setFocusPolicy(Qt::ClickFocus);
        if (QBoxLayout *linha = linhaDe(areaCampos()->layout(), tanque))
            linha->insertWidget(linha->indexOf(tanque) + 1, MostraTanque);
        connect(MostraTanque, &QComboBox::activated, this, [this, tanque](int i) {
            tanque->setText(MostraTanque->itemData(i).toString());
            tanque->setFocus();
        });
        connect(tanque, &QLineEdit::textChanged, this, [this](const QString &t) {
            const int i = MostraTanque->findData(FNormalizaCodigoPar(t));
            MostraTanque->setCurrentIndex(i < 0 ? 0 : i);
        });
        // Left, the code reads as the tank register and the list beside show it ("0101" is 01/01).
        connect(tanque, &QLineEdit::editingFinished, this, [tanque] {
            if (const QString codigo = FNormalizaCodigoPar(tanque->text()); codigo != tanque->text())
                tanque->setText(codigo);
        });
        // A tank added there joins the list once its register closes.
        BtIncTanque = botaoCadastro(this, MostraTanque, "BtIncTanque", "Inclui Tanques", "Cad00023",
                                    "FCadTanques", [this] {
                                        if (MostraTanque->isEnabled())
                                            carregaTanques();
                                    });
    }
    // The pump of the nozzle typed or shown, beside the mode.
    if (auto *chave = qobject_cast<QLineEdit *>(CampoChave())) {
        painelStatus(1)->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Bomba: WW")) + 12);
        painelStatus(1)->setMaximumWidth(QWIDGETSIZE_MAX);
        connect(chave, &QLineEdit::textChanged, this, [this](const QString &t) {
            const QString bomba = FBombaDoBico(FNormalizaCodigoPar(t.trimmed())).trimmed();
            painelStatus(1)->setText(bomba.isEmpty() ? QString() : QStringLiteral("Bomba: ") + bomba);
        });
    }
    // The base sized the window before the pump's page was added.
    resize(sizeHint());
}

void TFCadBombas::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    mostraFilialAtual(this);
    for (QLineEdit *e : {EdtNumSerie, EdtFabricante, EdtModelo, EdtDataLacre, EdtNumeroLacre})
        if (e)
            e->clear();
    m_lacres.define({});
    mostraLacres();
}

void TFCadBombas::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this || !RbAnalogico)
        return;
    RbAnalogico->setEnabled(habilita);
    RbDigital->setEnabled(habilita);
    if (MostraTanque) {
        if (habilita)
            carregaTanques();
        MostraTanque->setEnabled(habilita);
    }
    GridLacres->setEnabled(habilita);
    for (QObject *o : m_grupoLacres->children())
        if (auto *b = qobject_cast<QPushButton *>(o))
            b->setEnabled(habilita);
    // A nozzle once closed keeps the reading its closing wrote.
    if (habilita && Modo() == shell::ModoTela::Alteracao && CnCorvane()) {
        const shell::RegistroCadastro r = registroNaTela();
        executa([&] {
            const db::Resultado j = CnCorvane()->consultar(
                QStringLiteral(
                    "SELECT JAENCERROU FROM BOMBAS WHERE CODEMPRESA = :PEMPRESA AND CODBICO = :PBICO"),
                {{QStringLiteral("PEMPRESA"), textoDe(r, "CODEMPRESA")},
                 {QStringLiteral("PBICO"), textoDe(r, "CODBICO")}});
            if (!j.vazio() && j.primeira().inteiro(u"JAENCERROU") != 0)
                if (QWidget *e = editor(QStringLiteral("ENCERRANTEINI")))
                    e->setEnabled(false);
        });
    }
}

bool TFCadBombas::FLocalizaChave()
{
    const bool existe = TFrmCadastroBasico::FLocalizaChave();
    // Consulta finds the branch's nozzle by its number alone ("7": ??/07); none is typed again.
    if (!existe && Modo() == shell::ModoTela::Consulta) {
        shell::defineValorBanco(CampoChave(), QString());
        focaQuandoLivre(editorParteChave(1));
        throw shell::ErroNegocio(QStringLiteral("Bico não encontrado!"));
    }
    // A new nozzle of a known pump shows the pump's data and seals.
    if (!existe && Modo() == shell::ModoTela::Inclusao) {
        const shell::RegistroCadastro r = registroNaTela();
        mostraBomba(textoDe(r, "CODEMPRESA"), FBombaDoBico(FNormalizaCodigoPar(textoDe(r, "CODBICO"))));
    }
    return existe;
}

void TFCadBombas::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    const shell::RegistroCadastro r = registroNaTela();
    mostraBomba(textoDe(r, "CODEMPRESA"), FBombaDoBico(textoDe(r, "CODBICO")));
}

void TFCadBombas::mostraBomba(const QString &empresa, const QString &bomba)
{
    if (!CnCorvane() || bomba.isEmpty())
        return;
    const DadosBomba d = FCarregaDadosBomba(*CnCorvane(), empresa, bomba);
    EdtNumSerie->setText(d.numSerie);
    EdtFabricante->setText(d.fabricante);
    EdtModelo->setText(d.modelo);
    (d.tipoMedicao == 1 ? RbDigital : RbAnalogico)->setChecked(true);
    m_lacres.define(FCarregaLacres(*CnCorvane(), empresa, bomba));
    mostraLacres();
}

void TFCadBombas::carregaTanques()
{
    if (!CnCorvane() || !MostraTanque)
        return;
    auto *tanque = qobject_cast<QLineEdit *>(editor(QStringLiteral("CODTANQUE")));
    const QString atual = tanque ? FNormalizaCodigoPar(tanque->text()) : QString();
    MostraTanque->clear();
    MostraTanque->addItem(QString(), QString());
    executa([this] {
        for (const db::Linha &l : CnCorvane()->consultar(
                 QStringLiteral("SELECT CODTANQUE, DESCRICAO FROM TANQUES WHERE CODEMPRESA = :PEMPRESA "
                                "ORDER BY DESCRICAO"),
                 {{QStringLiteral("PEMPRESA"), shell::globais().CodEmpresaAtual}}))
            MostraTanque->addItem(l.texto(u"DESCRICAO").trimmed() + QStringLiteral(" ; ") +
                                      l.texto(u"CODTANQUE").trimmed(),
                                  l.texto(u"CODTANQUE").trimmed());
    });
    const int i = MostraTanque->findData(atual);
    MostraTanque->setCurrentIndex(i < 0 ? 0 : i);
}

void TFCadBombas::mostraLacres()
{
    if (!GridLacres)
        return;
    const auto &lacres = m_lacres.lacres();
    GridLacres->setRowCount(int(lacres.size()));
    for (int i = 0; i < int(lacres.size()); ++i) {
        GridLacres->setItem(
            i, 0, new QTableWidgetItem(lacres[std::size_t(i)].data.toString(QStringLiteral("dd/MM/yyyy"))));
        GridLacres->setItem(i, 1, new QTableWidgetItem(lacres[std::size_t(i)].numero));
    }
}

void TFCadBombas::BtIncluirLacreClick()
{
    if (!EdtNumeroLacre->isEnabled())
        return;
    auto *data = static_cast<shell::EditorData *>(EdtDataLacre);
    const QString recusa = m_lacres.adiciona(data->valor(), EdtNumeroLacre->text());
    if (!recusa.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), recusa);
        focaQuandoLivre(data->valor().isValid() ? EdtNumeroLacre : EdtDataLacre);
        return;
    }
    mostraLacres();
    EdtDataLacre->clear();
    EdtNumeroLacre->clear();
    focaQuandoLivre(EdtDataLacre);
}

void TFCadBombas::BtExcluirLacreClick()
{
    if (!GridLacres->isEnabled() || m_lacres.lacres().empty())
        return;
    const int linha = GridLacres->currentRow() >= 0 ? GridLacres->currentRow() : 0;
    m_lacres.remove(linha);
    mostraLacres();
}

bool TFCadBombas::focoNosLacres() const
{
    QWidget *f = QApplication::focusWidget();
    return f && m_grupoLacres && m_grupoLacres->isAncestorOf(f);
}

bool TFCadBombas::FTeclaF2(int &tecla)
{
    if (!focoNosLacres())
        return TFrmCadastroBasico::FTeclaF2(tecla);
    BtIncluirLacreClick();
    return true;
}

bool TFCadBombas::FTeclaF4(int &tecla)
{
    if (!focoNosLacres())
        return TFrmCadastroBasico::FTeclaF4(tecla);
    BtExcluirLacreClick();
    return true;
}

DadosBomba TFCadBombas::dadosNaTela() const
{
    return {EdtNumSerie->text(), EdtFabricante->text(), EdtModelo->text(), m_medicao->checkedId()};
}

BicoGravacao TFCadBombas::bicoNaTela() const
{
    return {registroNaTela(), dadosNaTela(), m_lacres.lacres()};
}

bool TFCadBombas::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados() || !CnCorvane())
        return false;
    const shell::Recusa r = FValidaBico(*CnCorvane(), bicoNaTela(), Modo());
    if (r.aceita())
        return true;
    // The box only: the focus below waits until the field being left is free.
    shell::Recusa caixa = r;
    caixa.campo.clear();
    shell::mostraRecusa(this, caixa.comTitulo(QStringLiteral("Atenção")));
    QWidget *alvo =
        r.campo == QLatin1String("DADOSBOMBA") ? static_cast<QWidget *>(EdtNumSerie) : editor(r.campo);
    if (alvo && alvo->isEnabled()) {
        if (auto *e = qobject_cast<QLineEdit *>(alvo);
            e && r.campo != QLatin1String("DADOSBOMBA") && r.campo != QLatin1String("DESCRICAO"))
            e->clear();
        focaQuandoLivre(alvo);
    }
    return false;
}

void TFCadBombas::PGravaDados()
{
    if (CnCorvane())
        PGravaBico(*CnCorvane(), shell::sessaoAtual(), bicoNaTela(), Modo());
}

void TFCadBombas::PExcluiRegistroAtual()
{
    if (!CnCorvane())
        return;
    const shell::RegistroCadastro r = registroNaTela();
    PExcluiBico(*CnCorvane(), shell::sessaoAtual(), textoDe(r, "CODEMPRESA"), textoDe(r, "CODBICO"));
}

void TFCadBombas::PImprimeLista(shell::PedidoLista &pedido)
{
    imprimeEmOrdem(CnCorvane(), descricaoBombas(), pedido);
}

QString TFCadBombas::motivoBloqueioExclusao()
{
    if (!CnCorvane())
        return {};
    const shell::RegistroCadastro r = registroNaTela();
    return FMotivoBicoNaoExclui(*CnCorvane(), textoDe(r, "CODEMPRESA"), textoDe(r, "CODBICO"));
}

// ---------------------------------------------------------------- shifts

TCadTurnos::TCadTurnos(QWidget *parent) : TFrmCadastroBasico(&descricaoTurnos(), parent) {}

bool TCadTurnos::FLocalizaChave()
{
    const bool existe = TFrmCadastroBasico::FLocalizaChave();
    auto *chave = qobject_cast<QLineEdit *>(CampoChave());
    if (Modo() != shell::ModoTela::Inclusao || !chave ||
        FNormalizaCodigoTurno(chave->text()) != QLatin1String("00"))
        return existe;
    chave->clear();
    focaQuandoLivre(chave);
    throw shell::ErroNegocio(posto::kMsgTurno00Reservado);
}

void TCadTurnos::PExcluiRegistroAtual()
{
    if (CnCorvane())
        if (const QString motivo = FMotivoTurnoNaoExclui(*CnCorvane(), textoDe(registroNaTela(), "CODTURNO"));
            !motivo.isEmpty())
            throw shell::ErroNegocio(motivo);
    TFrmCadastroBasico::PExcluiRegistroAtual();
}

void TCadTurnos::PImprimeLista(shell::PedidoLista &pedido)
{
    imprimeEmOrdem(CnCorvane(), descricaoTurnos(), pedido);
}

QString TCadTurnos::motivoBloqueioExclusao()
{
    return CnCorvane() ? FMotivoTurnoNaoExclui(*CnCorvane(), textoDe(registroNaTela(), "CODTURNO"))
                       : QString();
}

void instalaFormsCadastrosPosto()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00023")] = cadastros::formDoMenu<TFCadTanques>();
    forms[QStringLiteral("Cad00024")] = cadastros::formDoMenu<TFCadBombas>();
    forms[QStringLiteral("Turnos1")] = cadastros::formDoMenu<TCadTurnos>();
}

} // namespace posto
