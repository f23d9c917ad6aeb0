#include "Receitas.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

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
    rotulado(QStringLiteral("Data Prevista Entrega"), m_prevista);
    raiz->addLayout(cab);
    m_campos[QStringLiteral("DataPrevistaEntrega")] = m_prevista;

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
    m_grade->setMaximumHeight(150);
    meio->addWidget(m_grade, 1);
    auto *oft = new QVBoxLayout;
    const auto botaoOft = [&](const char *nome, const char *texto, const char *dica) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        b->setAutoDefault(false);
        m_botoes[QLatin1String(nome)] = b;
        oft->addWidget(b);
        return b;
    };
    connect(botaoOft("BtIncOft", "F2 - Incluir", "F2 - Incluir consulta"), &QPushButton::clicked, this,
            &TFormReceitas::incluiReceita);
    connect(botaoOft("BtAltOft", "F3 - Alterar", "F3 - Alterar consulta"), &QPushButton::clicked, this,
            &TFormReceitas::alteraReceita);
    connect(botaoOft("BtExcOft", "F4 - Excluir", "F4 - Excluir consulta"), &QPushButton::clicked, this,
            &TFormReceitas::excluiReceita);
    connect(botaoOft("btGravarOft", "Gravar", "Gravar consulta <Alt + O>"), &QPushButton::clicked, this,
            &TFormReceitas::gravaReceita);
    botaoOft("btImprimirOft", "F6 - Imprimir", "F6 - Imprimir consulta");
    connect(botaoOft("BtCancelaOftal", "Cancelar", "Cancelar <ESC>"), &QPushButton::clicked, this,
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
    par(QStringLiteral("Cliente (Paciente)"), edicao(8, QStringLiteral("CodCliente"), consulta), 0);
    m_nomeCliente = new QLabel(consulta);
    gc->addWidget(m_nomeCliente, linha, 2, 1, 2);
    ++linha;
    par(QStringLiteral("Médico"), edicao(8, QStringLiteral("CodMedico"), consulta), 0);
    m_nomeMedico = new QLabel(consulta);
    gc->addWidget(m_nomeMedico, linha, 2, 1, 2);
    ++linha;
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
    for (const char *n : {"Tratamento", "Cor", "Observacao"})
        static_cast<QLineEdit *>(m_campos[QLatin1String(n)])->setMinimumWidth(300);
    m_paginas->addTab(consulta, QStringLiteral("Consulta"));

    auto *graus = new QWidget;
    graus->setObjectName(QStringLiteral("TabSheetGraus"));
    auto *gg = new QVBoxLayout(graus);
    const char *titulos[] = {"LONGE - OD", "LONGE - OE", "PERTO - OD", "PERTO - OE"};
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto g = kGrupos[i];
        auto *caixa = new QGroupBox(QLatin1String(titulos[i]), graus);
        auto *gl = new QGridLayout(caixa);
        gl->setVerticalSpacing(1);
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
    const auto botao = [&](const char *nome, const char *texto, const char *dica) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        b->setAutoDefault(false);
        m_botoes[QLatin1String(nome)] = b;
        baixo->addWidget(b);
        return b;
    };
    connect(botao("BtInc", "&Inclusão", "Inclusão <Alt + I>"), &QPushButton::clicked, this,
            &TFormReceitas::abreAlteracao);
    connect(botao("BtAlt", "&Alteração", "Alteração <Alt + A>"), &QPushButton::clicked, this,
            &TFormReceitas::abreAlteracao);
    connect(botao("BtExc", "&Exclusão", "Exclusão <Alt + E>"), &QPushButton::clicked, this,
            &TFormReceitas::excluiTodas);
    connect(botao("btOk", "&Ok", "Ok <Alt + O>"), &QPushButton::clicked, this, &TFormReceitas::confirma);
    connect(botao("btCancelar", "&Cancelar", "Cancelar <Alt + C>"), &QPushButton::clicked, this,
            &TFormReceitas::cancela);
    connect(botao("BtSair", "&Sair", "Sair <Alt + S>"), &QPushButton::clicked, this, &TFormReceitas::sair);
    raiz->addLayout(baixo);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("BarraStatus"));
    raiz->addWidget(m_status);

    connect(m_grade, &QTableWidget::currentCellChanged, this, [this] {
        if (m_estado.botoes().cancelaOft)
            cancelaReceita();
        mostraLinhaAtual();
    });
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
        const auto nome = [this](const char *sql, const QString &cod) {
            const auto res = m_conexao.consultar(QString::fromLatin1(sql), {{QStringLiteral("PCOD"), cod}});
            return res.vazio() ? QString() : res.primeira().texto(u"NOME").trimmed();
        };
        const QString celulas[] = {
            QString(),
            r.DataReceita.isValid() ? r.DataReceita.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
            nome("SELECT NOME FROM MEDICO WHERE CODIGO = :PCOD", r.CodMedico),
            nome("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :PCOD", r.CodCliente)};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            if (r.Cancelada)
                item->setForeground(Qt::red);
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
    mostraTela(m_estado.mostra(*m_estado.receitas().FReceita(l)));
    habilitaCampos(false);
}

void TFormReceitas::focaCampo(const QString &nome)
{
    if (auto *w = campo(nome)) {
        m_paginas->setCurrentIndex(nome.contains(QLatin1Char('_')) ? 1 : 0);
        w->setEnabled(true);
        w->setFocus(Qt::TabFocusReason);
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

void TFormReceitas::gravaReceita()
{
    m_estado.previstaTexto = m_prevista->text();
    auto t = leTela();
    const auto r = m_estado.gravaReceita(t);
    if (!r.campo.isEmpty() || r.mensagem.startsWith(QLatin1String("Erro ao confirmar receita."))) {
        shell::mostraMensagem(r.alerta ? shell::TipoMensagem::Exclamacao : shell::TipoMensagem::Aviso,
                              r.alerta ? QStringLiteral("Alerta") : kTitulo, r.mensagem);
        focaCampo(r.campo);
        return;
    }
    shell::mostraMensagem(shell::TipoMensagem::Informacao, kTitulo, r.mensagem);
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
        if (!r.mensagem.isEmpty()) {
            shell::mostraMensagem(r.alerta ? shell::TipoMensagem::Exclamacao : shell::TipoMensagem::Aviso,
                                  r.alerta ? QStringLiteral("Alerta") : kTitulo, r.mensagem);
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

} // namespace receitas
