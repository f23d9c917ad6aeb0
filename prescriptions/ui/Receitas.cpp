#include "Receitas.h"

#include "clients/ui/CadClie.h"
#include "prescriptions/ui/ImpressaoReceitas.h"
#include "prescriptions/ui/Medicos.h"
#include "prescriptions/ui/PesquisaMedicos.h"
#include "products/ui/GradesProduto.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace receitas {

namespace {

const QString kTitulo = QStringLiteral("Cadastro de Receitas");

QLineEdit *edicao(int largura, const QString &nome, QWidget *pai, const QString &mascara = {})
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (!mascara.isEmpty())
        e->setInputMask(mascara);
    else
        e->setMaxLength(largura);
    e->setMinimumWidth(std::max(48, largura * 9 + 12));
    return e;
}

const QString kMascaraData = QStringLiteral("99/99/9999;_");

} // namespace

TFormReceitas::TFormReceitas(db::Conexao &conexao, TColReceitas &receitas, ParametrosDigitacao parametros,
                             QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_estado(conexao, receitas, std::move(parametros))
{
    setObjectName(QStringLiteral("FormReceitas"));
    setWindowTitle(kTitulo);
    monta();
    ligaTeclas();
    ligaConferencias();
    imprime = [this](const std::vector<MarcaReceita> &marcas, bool soParcial) {
        const auto &p = m_estado.parametros();
        TFormConfigImpressaoReceita::PImprimeReceitas(m_conexao, m_estado.receitas(),
                                                      m_nroVenda->text().trimmed(), p.tipoPedido,
                                                      p.codEmpresa, p.codCliente, marcas, this, soParcial);
    };
}

TFormReceitas::~TFormReceitas() = default;

QPushButton *TFormReceitas::botao(const char *nome) const
{
    const auto it = m_botoes.find(QLatin1String(nome));
    return it == m_botoes.end() ? nullptr : it->second;
}

QWidget *TFormReceitas::campo(const QString &nome) const
{
    const auto it = m_campos.find(nome);
    return it == m_campos.end() ? nullptr : it->second;
}

void TFormReceitas::monta()
{
    auto *raiz = new QVBoxLayout(this);
    auto *cab = new QHBoxLayout;
    const auto rotulado = [&](const QString &r, QWidget *w) {
        cab->addWidget(new QLabel(r, this));
        cab->addWidget(w);
    };
    m_nroVenda = edicao(8, QStringLiteral("NroVenda"), this);
    m_nroVenda->setReadOnly(true);
    m_codVendedor = edicao(4, QStringLiteral("CodVendedor"), this);
    m_codVendedor->setReadOnly(true);
    m_nomeVendedor = edicao(20, QStringLiteral("MostraVendedor"), this);
    m_nomeVendedor->setReadOnly(true);
    m_prevista = edicao(10, QStringLiteral("DataPrevistaEntrega"), this, kMascaraData);
    rotulado(QStringLiteral("Nº Venda"), m_nroVenda);
    rotulado(QStringLiteral("Vendedor"), m_codVendedor);
    cab->addWidget(m_nomeVendedor, 1);
    // Filled from the order (or the row's delivery), never typed: out of the Enter order.
    m_entrega = edicao(10, QStringLiteral("DataEntrega"), this);
    m_entrega->setReadOnly(true);
    m_entrega->setFocusPolicy(Qt::NoFocus);
    rotulado(QStringLiteral("Data Prevista Entrega"), m_prevista);
    rotulado(QStringLiteral("Data Entrega"), m_entrega);
    raiz->addLayout(cab);
    m_campos[QStringLiteral("DataPrevistaEntrega")] = m_prevista;

    auto *marcas = new QHBoxLayout;
    m_marcarTodos = new QCheckBox(QStringLiteral("Marcar todas"), this);
    m_marcarTodos->setObjectName(QStringLiteral("CheckMarcarTodos"));
    m_marcarTodos->setFocusPolicy(Qt::NoFocus);
    connect(m_marcarTodos, &QCheckBox::clicked, this, &TFormReceitas::marcaTodas);
    marcas->addWidget(m_marcarTodos);
    marcas->addStretch();
    auto *legenda = new QLabel(QStringLiteral("Receitas canceladas"), this);
    legenda->setStyleSheet(QStringLiteral("background-color: #ff0000; color: white; padding: 2px 6px;"));
    marcas->addWidget(legenda);
    raiz->addLayout(marcas);
    auto *meio = new QHBoxLayout;
    m_grade = new QTableWidget(0, 4, this);
    m_grade->setObjectName(QStringLiteral("GridReceitas"));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Marcar"), QStringLiteral("Data Receita"),
                                        QStringLiteral("Médico"), QStringLiteral("Cliente (Paciente)")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setFocusPolicy(Qt::NoFocus);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setColumnWidth(0, 57);
    m_grade->setColumnWidth(1, 90);
    m_grade->setColumnWidth(2, 200);
    m_grade->setMaximumHeight(120);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { alternaMarca(linha); });
    meio->addWidget(m_grade, 1);
    // A button kept by its name for the keys and the modes, added to `onde`.
    const auto botaoEm = [&](QBoxLayout *onde, const char *nome, const char *texto, const char *dica) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        b->setAutoDefault(false);
        m_botoes[QLatin1String(nome)] = b;
        onde->addWidget(b);
        return b;
    };
    auto *oft = new QVBoxLayout;
    connect(botaoEm(oft, "BtIncOft", "F2 - Incluir", "F2 - Incluir consulta"), &QPushButton::clicked, this,
            &TFormReceitas::incluiReceita);
    connect(botaoEm(oft, "BtAltOft", "F3 - Alterar", "F3 - Alterar consulta"), &QPushButton::clicked, this,
            &TFormReceitas::alteraReceita);
    connect(botaoEm(oft, "BtExcOft", "F4 - Excluir", "F4 - Excluir consulta"), &QPushButton::clicked, this,
            &TFormReceitas::excluiReceita);
    connect(botaoEm(oft, "btGravarOft", "Gravar", "Gravar consulta <Alt + O>"), &QPushButton::clicked, this,
            &TFormReceitas::gravaReceita);
    connect(botaoEm(oft, "btImprimirOft", "F6 - Imprimir", "F6 - Imprimir consulta"), &QPushButton::clicked,
            this, &TFormReceitas::imprimeReceitas);
    connect(botaoEm(oft, "BtCancelaOftal", "Cancelar", "Cancelar <ESC>"), &QPushButton::clicked, this,
            &TFormReceitas::cancelaReceita);
    meio->addLayout(oft);
    raiz->addLayout(meio);

    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("pgcReceitas"));
    auto *consulta = new QWidget;
    consulta->setObjectName(QStringLiteral("TabSheetConsulta"));
    auto *gc = new QGridLayout(consulta);
    int linha = 0;
    const auto par = [&](const QString &rotulo, QWidget *w, int col, int vao = 1) {
        gc->addWidget(new QLabel(rotulo, consulta), linha, col);
        gc->addWidget(w, linha, col + 1, 1, vao);
        m_campos[w->objectName()] = w;
    };
    par(QStringLiteral("Data da Receita"), edicao(10, QStringLiteral("DataReceita"), consulta, kMascaraData),
        0);
    par(QStringLiteral("Data Programada Lab."),
        edicao(10, QStringLiteral("DataProgLaboratorio"), consulta, kMascaraData), 2);
    ++linha;
    m_statusReceita = new QComboBox(consulta);
    m_statusReceita->setObjectName(QStringLiteral("MostraStatusReceita"));
    for (const auto &l : m_conexao.consultar(QStringLiteral(
             "SELECT CODIGO, DESCRICAO FROM STATUSRECEITA WHERE DESABILITADO = 0 ORDER BY CODIGO")))
        m_statusReceita->addItem(l.texto(u"DESCRICAO").trimmed(), l.texto(u"CODIGO").trimmed());
    par(QStringLiteral("Status Receita"), m_statusReceita, 0);
    m_cancelada = new QCheckBox(QStringLiteral("Receita Cancelada"), consulta);
    m_cancelada->setObjectName(QStringLiteral("ChkReceitaCancelada"));
    gc->addWidget(m_cancelada, linha, 2, 1, 2);
    m_campos[m_cancelada->objectName()] = m_cancelada;
    ++linha;
    par(QStringLiteral("Data Ent. Receita"),
        edicao(10, QStringLiteral("DataEntregaReceita"), consulta, kMascaraData), 0);
    par(QStringLiteral("Data Saída Lab."), edicao(10, QStringLiteral("DataSaidaLab"), consulta, kMascaraData),
        2);
    ++linha;
    // A code with its register's button beside it (out of the Enter order) and the name shown.
    const auto codigo = [&](const QString &rotulo, const char *nome, const char *dica, QLabel *&mostra,
                            void (TFormReceitas::*abre)()) {
        auto *e = edicao(8, QLatin1String(nome), consulta);
        auto *caixa = new QWidget(consulta);
        auto *h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e);
        auto *b = new QToolButton(caixa);
        b->setObjectName(QStringLiteral("Bt") + QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        b->setToolTip(QString::fromUtf8(dica));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, abre);
        h->addWidget(b);
        gc->addWidget(new QLabel(rotulo, consulta), linha, 0);
        gc->addWidget(caixa, linha, 1);
        m_campos[e->objectName()] = e;
        m_campos[b->objectName()] = b;
        mostra = new QLabel(consulta);
        mostra->setObjectName(QStringLiteral("Mostra") + QLatin1String(nome).mid(3));
        mostra->setSizePolicy(QSizePolicy::Ignored,
                              QSizePolicy::Preferred); // a long name never widens the screen
        gc->addWidget(mostra, linha, 2, 1, 2);
        connect(e, &QLineEdit::textEdited, mostra, &QLabel::clear);
        ++linha;
    };
    codigo(QStringLiteral("Cliente (Paciente)"), "CodCliente", "Cadastro de cliente", m_nomeCliente,
           &TFormReceitas::abreCadastroClientes);
    codigo(QStringLiteral("Médico"), "CodMedico", "Cadastro de médico", m_nomeMedico,
           &TFormReceitas::abreCadastroMedicos);
    par(QStringLiteral("Tratamento"), edicao(60, QStringLiteral("Tratamento"), consulta), 0, 3);
    ++linha;
    par(QStringLiteral("Cor"), edicao(30, QStringLiteral("Cor"), consulta), 0, 3);
    ++linha;
    par(QStringLiteral("Observação"), edicao(100, QStringLiteral("Observacao"), consulta), 0, 3);
    ++linha;
    m_aguardando = new QCheckBox(QStringLiteral("Aguardando Receita"), consulta);
    m_aguardando->setObjectName(QStringLiteral("ChkAguardandoReceita"));
    gc->addWidget(m_aguardando, linha, 0, 1, 2);
    m_campos[m_aguardando->objectName()] = m_aguardando;
    gc->setRowStretch(linha + 1, 1); // the fields keep together at the top of the page
    for (const char *n : {"Tratamento", "Cor", "Observacao"})
        static_cast<QLineEdit *>(m_campos[QLatin1String(n)])->setMinimumWidth(300);
    m_paginas->addTab(consulta, QStringLiteral("Consulta"));

    auto *graus = new QWidget;
    graus->setObjectName(QStringLiteral("TabSheetGraus"));
    auto *gg = new QVBoxLayout(graus);
    // Four groups on one page: kept tight so the screen fits 768 lines.
    gg->setSpacing(2);
    gg->setContentsMargins(6, 4, 6, 4);
    const char *titulos[] = {"LONGE - OD", "LONGE - OE", "PERTO - OD", "PERTO - OE"};
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto g = kGrupos[i];
        auto *caixa = new QGroupBox(QLatin1String(titulos[i]), graus);
        auto *gl = new QGridLayout(caixa);
        gl->setVerticalSpacing(1);
        gl->setContentsMargins(6, 2, 6, 4);
        auto *prod = new QComboBox(caixa);
        prod->setObjectName(prefixoGrupo(g) + QStringLiteral("_Produto"));
        gl->addWidget(new QLabel(QStringLiteral("Produto"), caixa), 0, 0);
        gl->addWidget(prod, 0, 1, 1, 8);
        m_produtos[i] = prod;
        m_campos[prod->objectName()] = prod;
        int col = 0;
        for (std::size_t m = 0; m < kMedidas.size(); ++m) {
            if (kMedidas[m] == Medida::Adicao && !grupoTemAdicao(g))
                continue;
            auto *e = edicao(6, prefixoGrupo(g) + QLatin1Char('_') + nomeControleMedida(kMedidas[m]), caixa);
            e->setMinimumWidth(60);
            gl->addWidget(new QLabel(rotuloMedida(kMedidas[m]), caixa), 1, col);
            gl->addWidget(e, 2, col);
            m_medidas[i][m] = e;
            m_campos[e->objectName()] = e;
            ++col;
        }
        auto *eq = new QCheckBox(QStringLiteral("Lente Equilíbrio"), caixa);
        eq->setObjectName(prefixoGrupo(g) + QStringLiteral("_LenteEquilibrio"));
        gl->addWidget(eq, 2, col);
        m_equilibrio[i] = eq;
        m_campos[eq->objectName()] = eq;
        gg->addWidget(caixa);
    }
    m_paginas->addTab(graus, QStringLiteral("Graus"));
    raiz->addWidget(m_paginas, 1);

    auto *baixo = new QHBoxLayout;
    connect(botaoEm(baixo, "BtInc", "&Inclusão", "Inclusão <Alt + I>"), &QPushButton::clicked, this,
            &TFormReceitas::abreAlteracao);
    connect(botaoEm(baixo, "BtAlt", "&Alteração", "Alteração <Alt + A>"), &QPushButton::clicked, this,
            &TFormReceitas::abreAlteracao);
    connect(botaoEm(baixo, "BtExc", "&Exclusão", "Exclusão <Alt + E>"), &QPushButton::clicked, this,
            &TFormReceitas::excluiTodas);
    connect(botaoEm(baixo, "btOk", "&Ok", "Ok <Alt + O>"), &QPushButton::clicked, this,
            &TFormReceitas::confirma);
    connect(botaoEm(baixo, "btCancelar", "&Cancelar", "Cancelar <Alt + C>"), &QPushButton::clicked, this,
            &TFormReceitas::cancela);
    connect(botaoEm(baixo, "BtSair", "&Sair", "Sair <Alt + S>"), &QPushButton::clicked, this,
            &TFormReceitas::sair);
    raiz->addLayout(baixo);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("BarraStatus"));
    raiz->addWidget(m_status);

    connect(m_grade, &QTableWidget::currentCellChanged, this, [this] {
        if (m_estado.botoes().cancelaOft)
            cancelaReceita();
        mostraLinhaAtual();
    });
    // Enter follows the header, the prescription's pages, then the buttons.
    QList<QWidget *> ordem{m_prevista};
    for (const char *n : {"DataReceita", "DataProgLaboratorio", "MostraStatusReceita", "ChkReceitaCancelada",
                          "DataEntregaReceita", "DataSaidaLab", "CodCliente", "CodMedico", "Tratamento",
                          "Cor", "Observacao", "ChkAguardandoReceita"})
        ordem << campo(QLatin1String(n));
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        ordem << m_produtos[i];
        for (auto *e : m_medidas[i])
            if (e)
                ordem << e;
        ordem << m_equilibrio[i];
    }
    for (const char *n : {"BtIncOft", "BtAltOft", "BtExcOft", "btGravarOft", "btImprimirOft",
                          "BtCancelaOftal", "BtAlt", "BtExc", "btOk", "btCancelar", "BtSair", "BtInc"})
        ordem << m_botoes[QLatin1String(n)];
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
    resize(780, 640);
}

void TFormReceitas::ligaTeclas()
{
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .esc([this] { esc(); })
        .tecla(Qt::Key_F2, botao("BtIncOft"))
        .tecla(Qt::Key_F3, botao("BtAltOft"))
        .tecla(Qt::Key_F4, botao("BtExcOft"))
        .tecla(Qt::Key_F6, botao("btImprimirOft"));
    // Alt+O stores the prescription being keyed, else it is Ok's own key.
    botao("btOk")->setShortcut(QKeySequence());
    auto *altO = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this);
    connect(altO, &QShortcut::activated, this, [this] {
        if (botao("btGravarOft")->isEnabled())
            gravaReceita();
        else if (botao("btOk")->isEnabled())
            confirma();
    });
}

void TFormReceitas::aplicaBotoes()
{
    const auto &b = m_estado.botoes();
    const std::pair<const char *, bool> estados[] = {{"BtInc", b.inc},
                                                     {"BtAlt", b.alt},
                                                     {"BtExc", b.exc},
                                                     {"btOk", b.ok},
                                                     {"btCancelar", b.cancelar},
                                                     {"BtSair", b.sair},
                                                     {"BtIncOft", b.incOft},
                                                     {"BtAltOft", b.altOft},
                                                     {"BtExcOft", b.excOft},
                                                     {"btGravarOft", b.gravarOft},
                                                     {"btImprimirOft", b.imprimirOft},
                                                     {"BtCancelaOftal", b.cancelaOft}};
    for (const auto &[n, ligado] : estados)
        botao(n)->setEnabled(ligado);
    // One of Inclusão and Alteração shows, in the same place.
    botao("BtInc")->setVisible(b.incVisivel);
    botao("BtAlt")->setVisible(!b.incVisivel);
    m_prevista->setEnabled(b.previstaHabilitada);
    m_status->setText(m_estado.status());
}

void TFormReceitas::habilitaCampos(bool sim)
{
    for (auto &[nome, w] : m_campos)
        if (nome != QLatin1String("DataPrevistaEntrega"))
            w->setEnabled(sim);
    if (sim) {
        const auto st = m_statusReceita->currentData().toString();
        campo(QStringLiteral("DataEntregaReceita"))->setEnabled(st == QLatin1String("04"));
        campo(QStringLiteral("DataSaidaLab"))->setEnabled(st == QLatin1String("03"));
    }
}

void TFormReceitas::limpaCampos()
{
    for (auto &[nome, w] : m_campos) {
        if (nome == QLatin1String("DataPrevistaEntrega"))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            c->setChecked(false);
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            cb->setCurrentIndex(cb == m_statusReceita ? -1 : 0);
    }
    m_nomeCliente->clear();
    m_nomeMedico->clear();
}

void TFormReceitas::mostraTela(const ReceitaNaTela &t)
{
    const auto texto = [this](const char *n, const QString &v) {
        static_cast<QLineEdit *>(campo(QLatin1String(n)))->setText(v);
    };
    texto("DataReceita", t.datas.receita);
    texto("DataProgLaboratorio", t.datas.programada);
    texto("DataSaidaLab", t.datas.saidaLab);
    texto("DataEntregaReceita", t.datas.entrega);
    texto("CodCliente", t.codCliente);
    texto("CodMedico", t.codMedico);
    texto("Tratamento", t.tratamento);
    texto("Cor", t.cor);
    texto("Observacao", t.observacao);
    m_nomeCliente->setText(t.nomeCliente);
    m_nomeMedico->setText(t.nomeMedico);
    m_statusReceita->setCurrentIndex(m_statusReceita->findData(t.status));
    m_cancelada->setChecked(t.cancelada);
    m_aguardando->setChecked(t.aguardando);
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto idx = m_produtos[i]->findText(t.lentes[i].produto);
        if (idx < 0 && !t.lentes[i].produto.isEmpty())
            m_produtos[i]->addItem(t.lentes[i].produto); // a stored text the order no longer sells
        m_produtos[i]->setCurrentIndex(
            t.lentes[i].produto.isEmpty() ? 0 : m_produtos[i]->findText(t.lentes[i].produto));
        m_equilibrio[i]->setChecked(t.lentes[i].lenteEquilibrio);
        for (std::size_t m = 0; m < kMedidas.size(); ++m)
            if (m_medidas[i][m])
                m_medidas[i][m]->setText(t.lentes[i].medidas[m]);
    }
}

ReceitaNaTela TFormReceitas::leTela() const
{
    ReceitaNaTela t;
    const auto texto = [this](const char *n) {
        return static_cast<QLineEdit *>(campo(QLatin1String(n)))->text();
    };
    t.datas.receita = texto("DataReceita");
    t.datas.programada = texto("DataProgLaboratorio");
    t.datas.saidaLab = texto("DataSaidaLab");
    t.datas.entrega = texto("DataEntregaReceita");
    t.datas.programadaHabilitada = campo(QStringLiteral("DataProgLaboratorio"))->isEnabled();
    t.codCliente = texto("CodCliente");
    t.codMedico = texto("CodMedico");
    t.tratamento = texto("Tratamento").toUpper();
    t.cor = texto("Cor").toUpper();
    t.observacao = texto("Observacao").toUpper();
    t.nomeCliente = m_nomeCliente->text();
    t.nomeMedico = m_nomeMedico->text();
    t.status = m_statusReceita->currentData().toString();
    t.cancelada = m_cancelada->isChecked();
    t.aguardando = m_aguardando->isChecked();
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        t.lentes[i].produto = m_produtos[i]->currentText();
        t.lentes[i].lenteEquilibrio = m_equilibrio[i]->isChecked();
        for (std::size_t m = 0; m < kMedidas.size(); ++m)
            if (m_medidas[i][m])
                t.lentes[i].medidas[m] = m_medidas[i][m]->text();
    }
    return t;
}

void TFormReceitas::carregaGrade()
{
    const auto &lista = m_estado.receitas();
    m_grade->setRowCount(lista.quantidade());
    for (int i = 0; i < lista.quantidade(); ++i) {
        const auto &r = *lista.FReceita(i);
        const QString celulas[] = {
            QString(),
            r.DataReceita.isValid() ? r.DataReceita.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
            shell::nomePorCodigo(m_conexao, pesquisaMedicos(), r.CodMedico).trimmed(),
            shell::nomePorCodigo(m_conexao, shell::pesquisaClientes(), r.CodCliente).trimmed()};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            if (r.Cancelada)
                item->setForeground(Qt::red);
            if (c == 0) {
                // The mark shows as a box only a double click changes.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setCheckState(Qt::Unchecked);
            }
            m_grade->setItem(i, c, item);
        }
    }
    if (lista.quantidade() > 0 && m_grade->currentRow() < 0)
        m_grade->setCurrentCell(0, 1);
}

void TFormReceitas::mostraLinhaAtual()
{
    const int l = m_grade->currentRow();
    if (l < 0 || l >= m_estado.receitas().quantidade())
        return;
    const auto &r = *m_estado.receitas().FReceita(l);
    mostraTela(m_estado.mostra(r));
    habilitaCampos(false);
    // The row's seller and expected date head the screen (a client's prescriptions come from many orders).
    if (!r.CodVendedor.trimmed().isEmpty()) {
        m_codVendedor->setText(r.CodVendedor);
        m_nomeVendedor->setText(
            !r.NomeVendedor.trimmed().isEmpty()
                ? r.NomeVendedor.trimmed()
                : shell::nomePorCodigo(m_conexao, shell::pesquisaVendedores(), r.CodVendedor).trimmed());
    }
    if (r.DataPrevistaEntrega.isValid())
        m_prevista->setText(r.DataPrevistaEntrega.toString(QStringLiteral("dd/MM/yyyy")));
    if (r.DataEntregaReceita.isValid())
        m_entrega->setText(r.DataEntregaReceita.toString(QStringLiteral("dd/MM/yyyy")));
}

void TFormReceitas::focaCampo(const QString &nome)
{
    if (auto *w = campo(nome)) {
        m_paginas->setCurrentIndex(nome.contains(QLatin1Char('_')) ? 1 : 0);
        w->setEnabled(true);
        w->setFocus(Qt::TabFocusReason);
        // A date is typed from its first place, whatever the mask had selected.
        if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->inputMask().isEmpty())
            e->setCursorPosition(0);
    }
}

TColReceitas TFormReceitas::FDigitaReceitas(db::Conexao &conexao, TColReceitas &receitas,
                                            const ParametrosDigitacao &p, TColReceitas *excluidas,
                                            QWidget *parent)
{
    TFormReceitas f(conexao, receitas, p, parent);
    f.prepara();
    f.exec();
    if (excluidas)
        for (const auto &r : f.m_estado.excluidas().itens())
            excluidas->PAdiciona(r);
    return f.m_estado.resultado(f.m_confirmado);
}

void TFormReceitas::prepara()
{
    m_estado.abre();
    for (auto *c : m_produtos) {
        c->clear();
        c->addItem(QString());
        c->addItems(m_estado.produtos());
    }
    m_nroVenda->setText(m_estado.parametros().codPedido);
    m_codVendedor->setText(m_estado.parametros().codVendedor);
    m_nomeVendedor->setText(m_estado.nomeVendedor());
    m_prevista->setText(m_estado.previstaTexto);
    habilitaCampos(false);
    carregaGrade();
    mostraLinhaAtual();
    // The order's own delivery date heads the screen once it is read (a row's shows from the next move on).
    if (m_estado.pedidoExiste())
        m_entrega->setText(m_estado.entregaPedido().isValid()
                               ? m_estado.entregaPedido().toString(QStringLiteral("dd/MM/yyyy"))
                               : QString());
    aplicaBotoes();
    // The keyboard starts on the button that opens the order's prescriptions.
    botao(botao("BtInc")->isVisible() ? "BtInc" : "BtAlt")->setFocus();
}

void TFormReceitas::abreAlteracao()
{
    m_estado.abreParaAlteracao(botao("BtAlt")->isVisible());
    aplicaBotoes();
    botao("BtIncOft")->setFocus();
}

void TFormReceitas::incluiReceita()
{
    limpaCampos();
    mostraTela(m_estado.novaReceita());
    habilitaCampos(true);
    m_statusReceita->setCurrentIndex(m_statusReceita->findData(QStringLiteral("01")));
    m_nomeCliente->setText(m_estado.nomeCliente());
    aplicaBotoes();
    m_paginas->setCurrentIndex(0);
    // The order's expected date first while it is still blank: storing needs it.
    if (m_prevista->isEnabled() && dataEmBranco(m_prevista->text()))
        focaCampo(QStringLiteral("DataPrevistaEntrega"));
    else
        campo(QStringLiteral("DataReceita"))->setFocus(Qt::TabFocusReason);
}

void TFormReceitas::alteraReceita()
{
    const int l = m_grade->currentRow();
    if (l < 0)
        return;
    ReceitaNaTela t;
    if (const auto m = m_estado.alteraReceita(l, t); !m.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, kTitulo, m);
        return;
    }
    mostraTela(t);
    habilitaCampos(true);
    campo(QStringLiteral("DataProgLaboratorio"))->setEnabled(false);
    aplicaBotoes();
    m_paginas->setCurrentIndex(0);
    campo(QStringLiteral("DataReceita"))->setFocus(Qt::TabFocusReason);
}

void TFormReceitas::excluiReceita()
{
    const int l = m_grade->currentRow();
    if (l < 0 || !shell::confirma(kTitulo, QStringLiteral("Deseja realmente excluir esta receita?")))
        return;
    m_estado.excluiReceita(l);
    m_grade->setCurrentCell(-1, -1);
    carregaGrade();
    if (m_estado.receitas().vazia())
        limpaCampos();
    else
        mostraLinhaAtual();
    aplicaBotoes();
}

void TFormReceitas::mostra(const shell::Recusa &r)
{
    // The "Alerta" ones carry their caption; the others take the screen's.
    shell::mostraAvisos(r.avisos);
    shell::mostraMensagem(r.tipo, r.titulo.isEmpty() ? kTitulo : r.titulo, r.texto);
}

void TFormReceitas::gravaReceita()
{
    m_estado.previstaTexto = m_prevista->text();
    auto t = leTela();
    const auto r = m_estado.gravaReceita(t);
    if (r.recusada()) {
        mostra(r);
        focaCampo(r.campo);
        return;
    }
    for (const shell::Aviso &a : r.avisos)
        shell::mostraMensagem(a.tipo, a.titulo.isEmpty() ? kTitulo : a.titulo, a.texto);
    limpaCampos();
    habilitaCampos(false);
    carregaGrade();
    mostraLinhaAtual();
    aplicaBotoes();
    m_paginas->setCurrentIndex(0);
    botao("BtIncOft")->setFocus();
}

void TFormReceitas::cancelaReceita()
{
    m_estado.cancelaReceita();
    limpaCampos();
    habilitaCampos(false);
    mostraLinhaAtual();
    aplicaBotoes();
    m_paginas->setCurrentIndex(0);
    botao("BtIncOft")->setFocus();
}

void TFormReceitas::excluiTodas()
{
    if (const auto m = m_estado.podeExcluirTodas(); !m.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, kTitulo, m);
        return;
    }
    if (!shell::confirma(kTitulo, QStringLiteral("Confirma exclusão de todas as receitas deste pedido?")))
        return;
    m_estado.excluiTodas();
    carregaGrade();
    limpaCampos();
    aplicaBotoes();
    botao("BtInc")->setFocus();
}

void TFormReceitas::confirma()
{
    m_estado.previstaTexto = m_prevista->text();
    QString final;
    try {
        const auto r = m_estado.ok(final);
        if (r.recusada()) {
            mostra(r);
            if (!r.campo.isEmpty())
                m_prevista->setFocus();
            return;
        }
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, kTitulo, e.texto());
        return;
    }
    shell::mostraMensagem(shell::TipoMensagem::Informacao, kTitulo, final);
    m_confirmado = true;
    accept();
}

void TFormReceitas::cancela()
{
    m_estado.cancelar();
    limpaCampos();
    habilitaCampos(false);
    m_grade->setCurrentCell(-1, -1);
    carregaGrade();
    mostraLinhaAtual();
    aplicaBotoes();
    botao(botao("BtInc")->isVisible() ? "BtInc" : "BtAlt")->setFocus();
}

void TFormReceitas::sair()
{
    if (botao("btCancelar")->isEnabled())
        cancela();
    reject();
}

void TFormReceitas::esc()
{
    if (botao("BtCancelaOftal")->isEnabled())
        cancelaReceita();
    else if (botao("btCancelar")->isEnabled())
        cancela();
    else if (botao("BtSair")->isEnabled())
        sair();
}

void TFormReceitas::ligaConferencias()
{
    for (const char *n : {"DataReceita", "DataProgLaboratorio", "DataSaidaLab", "DataEntregaReceita"})
        m_teclado->confere(campo(QLatin1String(n)), [this, n] { return confereCampo(QLatin1String(n)); });
    m_teclado->confere(m_prevista, [this] { return confereCampo(QStringLiteral("DataPrevistaEntrega")); });
    m_teclado->confere(campo(QStringLiteral("CodCliente")), [this] { return confereCliente(); });
    m_teclado->confere(campo(QStringLiteral("CodMedico")), [this] { return confereMedico(); });
    m_teclado->confere(m_statusReceita, [this] { return confereStatus(); });
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        for (auto *e : m_medidas[i])
            if (e)
                m_teclado->confere(e, [this, e] { return confereCampo(e->objectName()); });
        auto *eq = m_equilibrio[i];
        const bool ultimo = i + 1 == kGrupos.size();
        m_teclado->confere(eq, [this, eq, ultimo] {
            if (!confereCampo(eq->objectName()))
                return false;
            if (!ultimo)
                return true;
            botao("btGravarOft")->setFocus(); // the last group done: on to storing
            return false;
        });
    }
    // The header done, Enter goes on to the degrees.
    m_teclado->tecla(m_aguardando, Qt::Key_Return, [this] {
        m_paginas->setCurrentIndex(1);
        m_produtos[0]->setFocus();
        if (m_produtos[0]->currentText().isEmpty())
            m_produtos[0]->showPopup();
        return true;
    });
    for (auto *c : m_produtos) {
        // Reached with Enter while empty: its list opens to pick from; Delete empties it.
        m_teclado->chegada(c, [c] {
            if (c->isEnabled() && c->currentText().isEmpty())
                c->showPopup();
        });
        m_teclado->tecla(c, Qt::Key_Delete, [c] {
            c->setCurrentIndex(0);
            return true;
        });
    }
    m_teclado->tecla(m_statusReceita, Qt::Key_Delete, [this] {
        m_statusReceita->setCurrentIndex(-1);
        return true;
    });
    // Reached with Enter while empty, the status list opens on its first row.
    m_teclado->chegada(m_statusReceita, [this] {
        if (!m_statusReceita->isEnabled() || m_statusReceita->currentIndex() >= 0 ||
            m_statusReceita->count() == 0)
            return;
        m_statusReceita->showPopup();
        m_statusReceita->view()->setCurrentIndex(m_statusReceita->model()->index(0, 0));
    });
    // A closed list does not turn with the up arrow: the focus goes back, as from any field. Tab and the
    // up arrow in an open list are seen on its view (eventFilter).
    std::vector<QComboBox *> combos(m_produtos.begin(), m_produtos.end());
    combos.push_back(m_statusReceita);
    for (auto *c : combos) {
        m_teclado->tecla(c, Qt::Key_Up, [this] {
            shell::TecladoDialogo::moveFoco(this, false);
            return true;
        });
        c->view()->installEventFilter(this);
        c->view()->parentWidget()->installEventFilter(this);
    }
    // Up from Gravar on the degrees goes back to the last group's balance lens.
    m_teclado->tecla(botao("btGravarOft"), Qt::Key_Up, [this] {
        auto *ultima = m_equilibrio.back();
        if (m_paginas->currentIndex() != 1 || !ultima->isEnabled() || !ultima->isVisible())
            return false;
        ultima->setFocus(Qt::BacktabFocusReason);
        return true;
    });
}

bool TFormReceitas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Show)
        for (std::size_t i = 0; i < m_produtos.size(); ++i)
            if (objeto == m_produtos[i]->view()->parentWidget())
                destacaPrimeiroProduto(i);
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const auto *k = static_cast<QKeyEvent *>(evento);
    QComboBox *combo = nullptr;
    for (auto *c : m_produtos)
        if (objeto == c->view() || objeto == c->view()->parentWidget())
            combo = c;
    if (objeto == m_statusReceita->view() || objeto == m_statusReceita->view()->parentWidget())
        combo = m_statusReceita;
    if (!combo || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDialog::eventFilter(objeto, evento);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return tabNaLista(combo, k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
    // A product list still on its empty row lets the up arrow go back a field; the status list keeps it.
    if (k->key() == Qt::Key_Up && k->modifiers() == Qt::NoModifier && combo != m_statusReceita &&
        combo->view()->currentIndex().data().toString().isEmpty()) {
        combo->hidePopup();
        shell::TecladoDialogo::moveFoco(this, false);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Degrees typed before their product: the list opens on the first product instead of the empty row.
void TFormReceitas::destacaPrimeiroProduto(std::size_t grupo)
{
    auto *combo = m_produtos[grupo];
    if (!combo->currentText().isEmpty())
        return;
    const auto &medidas = m_medidas[grupo];
    if (std::none_of(medidas.begin(), medidas.end(), [](QLineEdit *e) { return e && !e->text().isEmpty(); }))
        return;
    for (int linha = 0; linha < combo->count(); ++linha)
        if (!combo->itemText(linha).isEmpty()) {
            combo->view()->setCurrentIndex(combo->model()->index(linha, combo->modelColumn()));
            return;
        }
}

// Tab in an open list takes the row it is on, closes it and moves on (back with Shift).
bool TFormReceitas::tabNaLista(QComboBox *combo, bool proximo)
{
    const QModelIndex linha = combo->view()->currentIndex();
    combo->hidePopup();
    if (linha.isValid())
        combo->setCurrentIndex(linha.row());
    // The status is checked whichever way it is left; it may send the focus to the date it opens.
    if (combo == m_statusReceita && !confereStatus())
        return true;
    shell::TecladoDialogo::moveFoco(this, proximo);
    return true;
}

bool TFormReceitas::confereCampo(const QString &nome)
{
    m_estado.previstaTexto = m_prevista->text();
    auto t = leTela();
    const auto r = m_estado.confereCampo(nome, t);
    // What the check rewrote goes back on the screen.
    mostraTela(t);
    if (nome == QLatin1String("DataPrevistaEntrega"))
        m_prevista->setText(m_estado.previstaTexto);
    if (nome == QLatin1String("CodCliente"))
        m_nomeCliente->setText(t.nomeCliente);
    if (nome == QLatin1String("CodMedico"))
        m_nomeMedico->setText(t.nomeMedico);
    if (r.aceita())
        return true;
    mostra(r);
    const QString alvo = r.campo.isEmpty() ? nome : r.campo;
    if (r.limpaCampo)
        if (auto *e = qobject_cast<QLineEdit *>(campo(alvo)))
            e->clear();
    focaCampo(alvo);
    return false;
}

bool TFormReceitas::confereCliente()
{
    auto *e = static_cast<QLineEdit *>(campo(QStringLiteral("CodCliente")));
    if (e->text().trimmed().isEmpty()) {
        const auto cliente = cadastros::TFPesqCliente::FEscolhe(this, &m_conexao);
        if (!cliente || cliente->codigo.isEmpty()) {
            e->clear();
            m_nomeCliente->clear();
            e->setFocus();
            return false;
        }
        e->setText(cliente->codigo);
    }
    return confereCampo(QStringLiteral("CodCliente"));
}

bool TFormReceitas::confereMedico()
{
    auto *e = static_cast<QLineEdit *>(campo(QStringLiteral("CodMedico")));
    if (e->text().trimmed().isEmpty()) {
        const auto codigo = TFormPesquisaMedicos::FPesquisaMedico(m_conexao, this);
        if (codigo.isEmpty()) {
            e->setFocus();
            return false;
        }
        e->setText(codigo);
    }
    return confereCampo(QStringLiteral("CodMedico"));
}

bool TFormReceitas::confereStatus()
{
    if (!confereCampo(QStringLiteral("MostraStatusReceita")))
        return false;
    // The status says which of the laboratory exit and delivery dates may be typed.
    const auto st = m_statusReceita->currentData().toString();
    auto *entrega = static_cast<QLineEdit *>(campo(QStringLiteral("DataEntregaReceita")));
    auto *saida = static_cast<QLineEdit *>(campo(QStringLiteral("DataSaidaLab")));
    const auto hoje = m_estado.parametros().movimento.toString(QStringLiteral("dd/MM/yyyy"));
    const auto abre = [&](QLineEdit *d) {
        d->setEnabled(true);
        if (dataEmBranco(d->text()))
            d->setText(hoje);
        d->setFocus();
        return false;
    };
    if (st != QLatin1String("04")) {
        entrega->setEnabled(false);
        entrega->clear();
    }
    if (st == QLatin1String("03"))
        return abre(saida);
    saida->setEnabled(false);
    saida->clear();
    if (st == QLatin1String("04"))
        return abre(entrega);
    return true;
}

namespace {
// A register opened over this modal screen: its one instance (the program's, or the form's own global
// when it keeps one), unless that one is already shown as a child window of the main window (which this
// screen blocks), then one of its own for the while.
template <typename F> void abreCadastroModal(const std::function<F *()> &cria, QPointer<F> *global = nullptr)
{
    F *aberto = global ? global->data() : shell::janelaAberta<F>();
    if (aberto && aberto->isVisible()) {
        produtos::PExecutaModal(cria());
        return;
    }
    if (!aberto) {
        aberto = cria();
        if (global)
            *global = aberto;
        else
            shell::vagaJanela(aberto->objectName()) = aberto;
    }
    produtos::PExecutaModal(aberto);
}
} // namespace

void TFormReceitas::abreCadastroMedicos()
{
    abreCadastroModal<TFormMedicos>([this] {
        auto *f = new TFormMedicos;
        f->defineConexao(&m_conexao);
        return f;
    });
}

void TFormReceitas::abreCadastroClientes()
{
    abreCadastroModal<clientes::TFCadClie>([this] { return new clientes::TFCadClie(nullptr, &m_conexao); });
}

bool TFormReceitas::marcada(int linha) const
{
    const auto *item = m_grade->item(linha, 0);
    return item && item->checkState() == Qt::Checked;
}

void TFormReceitas::alternaMarca(int linha)
{
    if (auto *item = m_grade->item(linha, 0))
        item->setCheckState(marcada(linha) ? Qt::Unchecked : Qt::Checked);
    bool todas = m_grade->rowCount() > 0;
    for (int i = 0; i < m_grade->rowCount(); ++i)
        todas = todas && marcada(i);
    m_marcarTodos->setChecked(todas);
}

void TFormReceitas::marcaTodas(bool sim)
{
    for (int i = 0; i < m_grade->rowCount(); ++i)
        if (auto *item = m_grade->item(i, 0))
            item->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

void TFormReceitas::imprimeReceitas()
{
    const auto &lista = m_estado.receitas();
    if (m_grade->rowCount() == 0 || !botao("btImprimirOft")->isEnabled())
        return;
    bool alguma = false;
    for (int i = 0; i < m_grade->rowCount(); ++i)
        alguma = alguma || marcada(i);
    if (!alguma) {
        if (!shell::confirma(kTitulo, QStringLiteral("Confirma impressão de todas as receitas?")))
            return;
        marcaTodas(true);
        m_marcarTodos->setChecked(true);
    }
    // The rows in date order, newest first, as they print.
    std::vector<std::pair<QDate, MarcaReceita>> linhas;
    for (int i = 0; i < m_grade->rowCount() && i < lista.quantidade(); ++i) {
        const auto &r = *lista.FReceita(i);
        linhas.push_back({r.DataReceita, MarcaReceita{marcada(i), r.CodEmpresa, r.Codigo, r.CodPedido}});
    }
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<MarcaReceita> marcas;
    for (const auto &l : linhas)
        marcas.push_back(l.second);
    const bool soParcial = m_nroVenda->text().trimmed().isEmpty() || m_estado.paraCliente();
    imprime(marcas, soParcial);
    marcaTodas(false);
    m_marcarTodos->setChecked(false);
}

bool TFormReceitas::FConsultaReceitasCliente(db::Conexao &conexao, const QString &codCliente, QWidget *parent)
{
    TColReceitas lista;
    ParametrosDigitacao p;
    p.codCliente = codCliente;
    TFormReceitas f(conexao, lista, p, parent);
    f.preparaParaCliente();
    f.exec();
    return true;
}

void TFormReceitas::preparaParaCliente()
{
    m_estado.abreParaCliente();
    // The stored product texts show as they are, without the order's product list.
    for (auto *c : m_produtos) {
        c->clear();
        c->setEditable(true);
    }
    m_nroVenda->clear();
    habilitaCampos(false);
    carregaGrade();
    mostraLinhaAtual();
    aplicaBotoes();
    botao("BtSair")->setFocus();
}

} // namespace receitas
