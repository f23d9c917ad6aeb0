#include "DadosOftalmologicos.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/Validacao.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <tuple>

namespace clientes {

std::function<bool(QWidget *, db::Conexao &, QString &, QString &)> FPesquisaFabricanteOptica;

namespace {

const char *const rotulosMedidas[] = {"Esf.", "Cil.", "Eixo", "DNP", "Alt CO"};

QString texto(const Decimal &d)
{
    return d.texto(2);
}

// Blank is 0; what is no number throws.
Decimal decimal(const QString &s)
{
    return shell::FTextoParaValor(s.trimmed(), 2);
}

} // namespace

void PDesenhaConsulta(QPagedPaintDevice &dispositivo, const ConsultaOftalmologica &c,
                      const DadosAdicionaisConsulta &dados, const QString &cliente)
{
    QPainter p(&dispositivo);
    const QRect area = p.viewport();
    const int margem = area.width() / 20;
    const int linha = area.height() / 45;
    QFont fonte = p.font();
    fonte.setPixelSize(linha * 6 / 10);
    p.setFont(fonte);
    int y = margem;
    QImage logo;
    if (!dados.imagem.isEmpty())
        logo.loadFromData(dados.imagem);
    if (!logo.isNull()) {
        const QImage escala = logo.scaledToHeight(linha * 3, Qt::SmoothTransformation);
        p.drawImage(margem, y, escala);
    }
    p.drawText(QRect(margem, y, area.width() - 2 * margem, linha), Qt::AlignRight, dados.empresa);
    p.drawText(QRect(margem, y + linha, area.width() - 2 * margem, linha), Qt::AlignRight, dados.dataSistema);
    y += linha * 4;
    auto escreve = [&](const QString &t) {
        p.drawText(margem, y, t);
        y += linha;
    };
    escreve(QStringLiteral("Consulta Oftalmológica"));
    escreve(QStringLiteral("Cliente: ") + cliente);
    escreve(QStringLiteral("Paciente: ") + c.paciente + QStringLiteral("    Data: ") +
            c.data.toString(QStringLiteral("dd/MM/yyyy")));
    escreve(QStringLiteral("Médico: ") + c.medico);
    y += linha;
    const int coluna = (area.width() - 2 * margem) / 6;
    for (const char *distancia : {"LONGE", "PERTO"}) {
        escreve(QLatin1String(distancia) == u"LONGE" ? QStringLiteral("Longe") : QStringLiteral("Perto"));
        for (int i = 0; i < 5; ++i)
            p.drawText(margem + coluna * (i + 1), y, QString::fromUtf8(rotulosMedidas[i]));
        y += linha;
        for (const char *olho : {"OD", "OE"}) {
            p.drawText(margem, y, QLatin1String(olho) + u':');
            int i = 0;
            for (const char *medida : {"ESF", "CIL", "EIXO", "DNP", "ALTCO"}) {
                const auto it =
                    c.medidas.find(QLatin1String(distancia) + QLatin1String(olho) + QLatin1String(medida));
                p.drawText(margem + coluna * (++i), y, texto(it == c.medidas.end() ? Decimal() : it->second));
            }
            y += linha;
        }
        const bool longe = QLatin1String(distancia) == u"LONGE";
        escreve(QStringLiteral("Lentes: ") + (longe ? c.longeLentes : c.pertoLentes) +
                QStringLiteral("   Cor: ") + (longe ? c.longeCor : c.pertoCor) +
                QStringLiteral("   Fabricante: ") + (longe ? dados.fabricLonge : dados.fabricPerto));
        y += linha / 2;
    }
    escreve(QStringLiteral("De: ") + c.pertoDe + QStringLiteral("  Para: ") + c.pertoPara +
            QStringLiteral("  Entra: ") + c.pertoEntra + QStringLiteral("  Sai: ") + c.pertoSai);
    escreve(QStringLiteral("Prisma: ") + texto(c.prisma) + QStringLiteral("  Base: ") + dados.tipoPrisma);
    escreve(QStringLiteral("Armação: ") + c.armacao);
    escreve(QStringLiteral("Valor: ") + texto(c.valor));
    escreve(QStringLiteral("Observação: ") + c.observacao);
}

TFDadosOftalmologicos::TFDadosOftalmologicos(TConsultasCliente &cache, db::Conexao &conexao, QWidget *parent)
    : QWidget(parent), m_cache(cache), m_conexao(conexao)
{
    setObjectName(QStringLiteral("DadosOftalmologicos"));
    GridConsultas = new QTableWidget(0, 3, this);
    GridConsultas->setObjectName(QStringLiteral("GridConsultas"));
    GridConsultas->setHorizontalHeaderLabels(
        {QStringLiteral("Dt. Consulta"), QStringLiteral("Médico"), QStringLiteral("Paciente")});
    GridConsultas->setColumnWidth(0, 90);
    GridConsultas->setColumnWidth(1, 160);
    GridConsultas->horizontalHeader()->setStretchLastSection(true);
    GridConsultas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridConsultas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridConsultas->verticalHeader()->hide();
    PageOftal = new QTabWidget(this);
    PageOftal->setObjectName(QStringLiteral("PageOftal"));
    QWidget *paginas[4];
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        PageOftal->addTab(paginas[i],
                          QString::fromUtf8(std::array{"Consulta", "Longe", "Perto", "Prisma"}[i]));
    }
    auto linha = [](QWidget *pagina, const QString &nome, int maximo) {
        auto *e = new QLineEdit(pagina);
        e->setObjectName(nome);
        e->setMaxLength(maximo);
        return e;
    };
    auto botao = [this](const char *nome, const char *legenda) {
        auto *b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };

    // "Consulta": in the order Enter walks it; the patient last, so leaving it goes to "Longe".
    QWidget *pc = paginas[0];
    DataConsulta = linha(pc, QStringLiteral("DataConsulta"), 10);
    DataConsulta->setFixedWidth(100);
    Medico = linha(pc, QStringLiteral("Medico"), 60);
    Armacao = linha(pc, QStringLiteral("Armacao"), 100);
    Valor = linha(pc, QStringLiteral("Valor"), 12);
    Valor->setFixedWidth(110);
    Valor->setAlignment(Qt::AlignRight);
    Obs = linha(pc, QStringLiteral("Obs"), 250);
    Paciente = linha(pc, QStringLiteral("Paciente"), 30);
    auto *gc = new QGridLayout(pc);
    int l = 0;
    for (const auto &[rotulo, campo] :
         {std::pair{"Data Consulta:", DataConsulta}, std::pair{"Médico:", Medico},
          std::pair{"Armação:", Armacao}, std::pair{"Valor:", Valor}, std::pair{"Observação:", Obs},
          std::pair{"Paciente:", Paciente}}) {
        gc->addWidget(new QLabel(QString::fromUtf8(rotulo), pc), l, 0);
        gc->addWidget(campo, l++, 1, Qt::AlignLeft);
        if (campo != DataConsulta && campo != Valor)
            campo->setMinimumWidth(380);
    }
    gc->setColumnStretch(1, 1);
    gc->setRowStretch(l, 1);

    // "Longe" and "Perto": the values of each eye, lenses, colour and manufacturer.
    for (const bool longe : {true, false}) {
        QWidget *pg = paginas[longe ? 1 : 2];
        const QString distancia = longe ? QStringLiteral("LONGE") : QStringLiteral("PERTO");
        auto *g = new QGridLayout(pg);
        for (int m = 0; m < 5; ++m)
            g->addWidget(new QLabel(QString::fromUtf8(rotulosMedidas[m]), pg), 0, m + 1, Qt::AlignHCenter);
        int r = 1;
        for (const char *olho : {"OD", "OE"}) {
            g->addWidget(new QLabel(QLatin1String(olho) + u':', pg), r, 0);
            int m = 0;
            for (const char *medida : {"ESF", "CIL", "EIXO", "DNP", "ALTCO"}) {
                const QString coluna = distancia + QLatin1String(olho) + QLatin1String(medida);
                QLineEdit *e = linha(pg, coluna, 8);
                e->setFixedWidth(80);
                e->setAlignment(Qt::AlignRight);
                Medidas[coluna] = e;
                g->addWidget(e, r, ++m);
            }
            ++r;
        }
        QLineEdit *lentes = linha(
            pg, distancia == u"LONGE" ? QStringLiteral("LongeLentes") : QStringLiteral("PertoLentes"), 30);
        QLineEdit *cor = linha(pg, longe ? QStringLiteral("LongeCor") : QStringLiteral("PertoCor"), 20);
        QLineEdit *cod =
            linha(pg, longe ? QStringLiteral("LongeCodFabric") : QStringLiteral("PertoCodFabric"), 5);
        QLineEdit *desc =
            linha(pg, longe ? QStringLiteral("LongeMostraFabric") : QStringLiteral("PertoMostraFabric"), 30);
        auto *inclui = new QPushButton(QStringLiteral("+"), pg);
        inclui->setObjectName(longe ? QStringLiteral("BtLongeFabric") : QStringLiteral("btPertoFabric"));

        inclui->setToolTip(QStringLiteral("Inclui Fabricante"));
        inclui->setFixedWidth(30);
        cod->setFixedWidth(70);
        desc->setReadOnly(true);
        desc->setFocusPolicy(Qt::NoFocus);
        // A changed code no longer has the description shown.
        connect(cod, &QLineEdit::textEdited, desc, &QLineEdit::clear);
        connect(inclui, &QPushButton::clicked, this, [this] { incluiFabricante(); });
        g->addWidget(new QLabel(QStringLiteral("Lentes:"), pg), r, 0);
        g->addWidget(lentes, r++, 1, 1, 5);
        g->addWidget(new QLabel(QStringLiteral("Cor:"), pg), r, 0);
        g->addWidget(cor, r++, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Fabricante:"), pg), r, 0);
        auto *fabricante = new QHBoxLayout;
        fabricante->addWidget(cod);
        fabricante->addWidget(inclui);
        fabricante->addWidget(desc, 1);
        g->addLayout(fabricante, r++, 1, 1, 5);
        if (longe) {
            LongeLentes = lentes, LongeCor = cor, LongeCodFabric = cod, LongeMostraFabric = desc;
            BtLongeFabric = inclui;
        } else {
            PertoLentes = lentes, PertoCor = cor, PertoCodFabric = cod, PertoMostraFabric = desc;
            btPertoFabric = inclui;
            PertoDe = linha(pg, QStringLiteral("PertoDe"), 30);
            PertoPara = linha(pg, QStringLiteral("PertoPara"), 30);
            PertoEntra = linha(pg, QStringLiteral("PertoEntra"), 30);
            PertoSai = linha(pg, QStringLiteral("PertoSai"), 30);
            for (const auto &[rotulo, campo] :
                 {std::pair{"De:", PertoDe}, std::pair{"Para:", PertoPara}, std::pair{"Entra:", PertoEntra},
                  std::pair{"Sai:", PertoSai}}) {
                g->addWidget(new QLabel(QString::fromUtf8(rotulo), pg), r, 0);
                g->addWidget(campo, r++, 1, 1, 3);
            }
        }
        g->setColumnStretch(6, 1);
        g->setRowStretch(r, 1);
    }

    // "Prisma": the value and its base, the base only for a prism above zero.
    QWidget *pp = paginas[3];
    Prisma = linha(pp, QStringLiteral("Prisma"), 8);
    Prisma->setFixedWidth(80);
    Prisma->setAlignment(Qt::AlignRight);
    TipoPrisma = new QGroupBox(QStringLiteral("Base"), pp);
    TipoPrisma->setObjectName(QStringLiteral("TipoPrisma"));
    m_basePrisma = new QButtonGroup(this);
    auto *bases = new QHBoxLayout(TipoPrisma);
    int id = 0;
    for (const char *base : {"Nasal", "Temporal", "Inferior", "Superior"}) {
        auto *r = new QRadioButton(QString::fromUtf8(base), TipoPrisma);
        m_basePrisma->addButton(r, id++);
        bases->addWidget(r);
    }
    auto *gp = new QGridLayout(pp);
    gp->addWidget(new QLabel(QStringLiteral("Prisma:"), pp), 0, 0);
    gp->addWidget(Prisma, 0, 1, Qt::AlignLeft);
    gp->addWidget(TipoPrisma, 1, 0, 1, 2, Qt::AlignLeft);
    gp->setColumnStretch(1, 1);
    gp->setRowStretch(2, 1);

    BtIncOft = botao("BtIncOft", "Incluir consulta");
    BtAltOft = botao("BtAltOft", "Alterar consulta");
    BtExcOft = botao("BtExcOft", "Excluir consulta");
    GravarOft = botao("GravarOft", "Gravar consulta");
    ImprimirOft = botao("ImprimirOft", "Imprimir consulta");
    BtCancelaOftal = botao("BtCancelaOftal", "Cancelar");
    BtImagem = botao("BtImagem", "Logo...");
    BtImagem->setToolTip(QStringLiteral("Configurar logo para impressão."));
    const QString usuario = shell::globais().UsuarioAtual.toUpper();
    BtImagem->setEnabled(usuario == u"ADMIN" || usuario == u"MESTRE");

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtIncOft, BtAltOft, BtExcOft, GravarOft, ImprimirOft, BtCancelaOftal, BtImagem})
        botoes->addWidget(b);
    auto *direita = new QVBoxLayout;
    direita->addWidget(PageOftal, 1);
    direita->addLayout(botoes);
    auto *raiz = new QHBoxLayout(this);
    raiz->addWidget(GridConsultas, 2);
    raiz->addLayout(direita, 3);

    connect(BtIncOft, &QPushButton::clicked, this, [this] { BtIncOftClick(); });
    connect(BtAltOft, &QPushButton::clicked, this, [this] { BtAltOftClick(); });
    connect(BtExcOft, &QPushButton::clicked, this, [this] { BtExcOftClick(); });
    connect(GravarOft, &QPushButton::clicked, this, [this] { GravarOftClick(); });
    connect(ImprimirOft, &QPushButton::clicked, this, [this] { ImprimirOftClick(); });
    connect(BtCancelaOftal, &QPushButton::clicked, this, [this] { BtCancelaOftalClick(); });
    connect(BtImagem, &QPushButton::clicked, this, [this] { BtImagemClick(); });
    connect(GridConsultas, &QTableWidget::cellClicked, this, [this] {
        if (const ConsultaOftalmologica *c = selecionada();
            c && modoCliente && modoCliente() != shell::ModoTela::Nenhum)
            mostra(*c);
    });
    connect(Prisma, &QLineEdit::textChanged, this, [this](const QString &t) {
        TipoPrisma->setEnabled(Prisma->isEnabled() && decimal(t) > Decimal());
    });
    destinoPdf = [] { return QString(); };
    escolheLogo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Logo"), QString(),
                                            QStringLiteral("Imagens (*.bmp *.jpg)"));
    };
    PLimpaDadosOftalmologicos();
    PHabilitaDadosOftalmologicos(false);
    PMostraConsultas();
}

int TFDadosOftalmologicos::tipoPrisma() const
{
    return std::max(0, m_basePrisma->checkedId());
}

void TFDadosOftalmologicos::defineTipoPrisma(int tipo)
{
    if (QAbstractButton *b = m_basePrisma->button(tipo >= 0 && tipo < 4 ? tipo : 0))
        b->setChecked(true);
}

std::vector<QWidget *> TFDadosOftalmologicos::ordemCampos() const
{
    std::vector<QWidget *> ordem{DataConsulta, Medico, Armacao, Valor, Obs, Paciente};
    for (const bool longe : {true, false}) {
        for (const char *olho : {"OD", "OE"})
            for (const char *medida : {"ESF", "CIL", "EIXO", "DNP", "ALTCO"})
                ordem.push_back(Medidas.at((longe ? QStringLiteral("LONGE") : QStringLiteral("PERTO")) +
                                           QLatin1String(olho) + QLatin1String(medida)));
        if (longe)
            ordem.insert(ordem.end(), {LongeLentes, LongeCor, LongeCodFabric});
        else
            ordem.insert(ordem.end(),
                         {PertoLentes, PertoCor, PertoCodFabric, PertoDe, PertoPara, PertoEntra, PertoSai});
    }
    ordem.push_back(Prisma);
    return ordem;
}

void TFDadosOftalmologicos::mostraPagina(QWidget *campo)
{
    // The client form's tab first, then the sub-tab of the field.
    for (QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(p); abas && abas->indexOf(this) >= 0) {
            abas->setCurrentWidget(this);
            break;
        }
    for (int i = 0; i < PageOftal->count(); ++i)
        if (PageOftal->widget(i)->isAncestorOf(campo))
            PageOftal->setCurrentIndex(i);
}

bool TFDadosOftalmologicos::teclaEnter(QWidget *foco)
{
    if (!foco || !isAncestorOf(foco))
        return false;
    if (auto *b = qobject_cast<QPushButton *>(foco)) {
        b->click();
        return true;
    }
    if (TipoPrisma->isAncestorOf(foco)) {
        GravarOft->setFocus();
        return true;
    }
    const std::vector<QWidget *> ordem = ordemCampos();
    const auto it = std::find(ordem.begin(), ordem.end(), foco);
    if (it == ordem.end())
        return false;
    if (foco == DataConsulta && !shell::FValidaData(DataConsulta, QStringLiteral("Data da consulta"))) {
        mostraPagina(DataConsulta);
        DataConsulta->setFocus();
        return true;
    }
    if ((foco == LongeCodFabric || foco == PertoCodFabric) &&
        !confereFabricante(static_cast<QLineEdit *>(foco)))
        return true;
    QWidget *proximo = nullptr;
    for (auto p = it + 1; p != ordem.end() && !proximo; ++p)
        if ((*p)->isEnabled())
            proximo = *p;
    if (!proximo && foco == Prisma && TipoPrisma->isEnabled()) {
        if (QAbstractButton *b = m_basePrisma->checkedButton())
            proximo = b;
    }
    if (!proximo)
        proximo = GravarOft->isEnabled() ? static_cast<QWidget *>(GravarOft) : BtIncOft;
    mostraPagina(proximo);
    proximo->setFocus();
    // A value reached with Enter is typed over, as with Tab.
    if (auto *e = qobject_cast<QLineEdit *>(proximo))
        e->selectAll();
    return true;
}

void TFDadosOftalmologicos::incluiFabricante()
{
    if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        menu && menu->itemHabilitado(QStringLiteral("Cad00011")))
        menu->executaItem(QStringLiteral("Cad00011"));
}

void TFDadosOftalmologicos::PMostraConsultas()
{
    GridConsultas->setRowCount(int(m_cache.consultas().size()));
    int i = 0;
    for (const ConsultaOftalmologica &c : m_cache.consultas()) {
        GridConsultas->setItem(i, 0, new QTableWidgetItem(c.data.toString(QStringLiteral("dd/MM/yyyy"))));
        GridConsultas->setItem(i, 1, new QTableWidgetItem(c.medico));
        GridConsultas->setItem(i, 2, new QTableWidgetItem(c.paciente));
        ++i;
    }
}

const ConsultaOftalmologica *TFDadosOftalmologicos::selecionada() const
{
    const int l = GridConsultas->currentRow();
    if (l < 0 || !GridConsultas->item(l, 0))
        return nullptr;
    return m_cache.localiza(
        QDate::fromString(GridConsultas->item(l, 0)->text(), QStringLiteral("dd/MM/yyyy")),
        GridConsultas->item(l, 2)->text());
}

void TFDadosOftalmologicos::PLimpaDadosOftalmologicos()
{
    for (QLineEdit *e : {DataConsulta, Paciente, Medico, Valor, Armacao, Obs, LongeLentes, LongeCor,
                         LongeCodFabric, LongeMostraFabric, PertoLentes, PertoCor, PertoCodFabric,
                         PertoMostraFabric, PertoDe, PertoPara, PertoEntra, PertoSai})
        e->clear();
    Prisma->setText(QStringLiteral("0.00"));
    defineTipoPrisma(0);
    for (const auto &[coluna, e] : Medidas)
        e->setText(QStringLiteral("0.00"));
    PageOftal->setCurrentIndex(0);
}

void TFDadosOftalmologicos::PHabilitaDadosOftalmologicos(bool habilita)
{
    for (QLineEdit *e : {DataConsulta, Paciente, Medico, Valor, Armacao, Obs, Prisma, LongeLentes, LongeCor,
                         LongeCodFabric, LongeMostraFabric, PertoLentes, PertoCor, PertoCodFabric,
                         PertoMostraFabric, PertoDe, PertoPara, PertoEntra, PertoSai})
        e->setEnabled(habilita);
    for (const auto &[coluna, e] : Medidas)
        e->setEnabled(habilita);
    TipoPrisma->setEnabled(habilita && decimal(Prisma->text()) > Decimal());
    // The register opens only for a user the menu lets in.
    const shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
    const bool registro = habilita && menu && menu->itemHabilitado(QStringLiteral("Cad00011"));
    BtLongeFabric->setEnabled(registro);
    btPertoFabric->setEnabled(registro);
    GravarOft->setEnabled(habilita);
    BtCancelaOftal->setEnabled(habilita);
}

ConsultaOftalmologica TFDadosOftalmologicos::daTela() const
{
    ConsultaOftalmologica c;
    c.data = QDate::fromString(DataConsulta->text(), QStringLiteral("dd/MM/yyyy"));
    c.paciente = Paciente->text();
    c.medico = Medico->text();
    c.valor = decimal(Valor->text());
    c.armacao = Armacao->text();
    c.observacao = Obs->text();
    c.prisma = decimal(Prisma->text());
    c.tipoPrisma = tipoPrisma();
    c.longeLentes = LongeLentes->text();
    c.longeCor = LongeCor->text();
    c.longeFabric = LongeCodFabric->text().trimmed();
    c.pertoLentes = PertoLentes->text();
    c.pertoCor = PertoCor->text();
    c.pertoFabric = PertoCodFabric->text().trimmed();
    c.pertoDe = PertoDe->text();
    c.pertoPara = PertoPara->text();
    c.pertoEntra = PertoEntra->text();
    c.pertoSai = PertoSai->text();
    for (const QString &coluna : colunasMedidasOftalmologicas())
        c.medidas[coluna] = decimal(Medidas.at(coluna)->text());
    return c;
}

void TFDadosOftalmologicos::mostra(const ConsultaOftalmologica &c)
{
    DataConsulta->setText(c.data.toString(QStringLiteral("dd/MM/yyyy")));
    Paciente->setText(c.paciente);
    Medico->setText(c.medico);
    Valor->setText(texto(c.valor));
    Armacao->setText(c.armacao);
    Obs->setText(c.observacao);
    Prisma->setText(texto(c.prisma));
    defineTipoPrisma(c.tipoPrisma);
    LongeLentes->setText(c.longeLentes);
    LongeCor->setText(c.longeCor);
    PertoLentes->setText(c.pertoLentes);
    PertoCor->setText(c.pertoCor);
    for (const auto &[cod, desc, valor] : {std::tuple{LongeCodFabric, LongeMostraFabric, c.longeFabric},
                                           std::tuple{PertoCodFabric, PertoMostraFabric, c.pertoFabric}}) {
        QString codigo = valor;
        cod->setText(valor);
        desc->setText(valor.isEmpty() ? QString()
                                      : FDescricaoFabricante(m_conexao, codigo).value_or(QString()));
    }
    PertoDe->setText(c.pertoDe);
    PertoPara->setText(c.pertoPara);
    PertoEntra->setText(c.pertoEntra);
    PertoSai->setText(c.pertoSai);
    for (const QString &coluna : colunasMedidasOftalmologicas()) {
        const auto it = c.medidas.find(coluna);
        Medidas.at(coluna)->setText(texto(it == c.medidas.end() ? Decimal() : it->second));
    }
    PageOftal->setCurrentIndex(0);
}

bool TFDadosOftalmologicos::confereFabricante(QLineEdit *codigo, bool okComFoco)
{
    QLineEdit *descricao = codigo == LongeCodFabric ? LongeMostraFabric : PertoMostraFabric;
    if (!codigo->isEnabled())
        return true;
    if (codigo->text().trimmed().isEmpty() && okComFoco) {
        shell::mostraMensagem(shell::TipoMensagem::Exclamacao, QStringLiteral("Alerta"),
                              QStringLiteral("O fabricante não pode ficar em branco."));
        mostraPagina(codigo);
        codigo->setFocus();
        return false;
    }
    if (codigo->text().trimmed().isEmpty()) {
        QString cod, desc;
        if (FPesquisaFabricanteOptica && FPesquisaFabricanteOptica(this, m_conexao, cod, desc)) {
            codigo->setText(cod.trimmed());
            descricao->setText(desc.trimmed());
        }
        return true;
    }
    QString cod = codigo->text();
    const std::optional<QString> desc = FDescricaoFabricante(m_conexao, cod);
    if (!desc) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              shell::kMsgFabricanteNaoCadastradoPonto);
        codigo->clear();
        descricao->clear();
        mostraPagina(codigo);
        codigo->setFocus();
        return false;
    }
    codigo->setText(cod);
    descricao->setText(*desc);
    return true;
}

void TFDadosOftalmologicos::BtIncOftClick()
{
    ModoConsulta = shell::ModoTela::Inclusao;
    PLimpaDadosOftalmologicos();
    PHabilitaDadosOftalmologicos(true);
    Paciente->setText(nomeCliente ? nomeCliente().left(30) : QString());
    DataConsulta->setFocus();
}

const ConsultaOftalmologica *TFDadosOftalmologicos::selecionadaParaMudar() const
{
    const ConsultaOftalmologica *c = selecionada();
    if (!c)
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
            QStringLiteral("Favor selecionar uma consulta antes de selecionar está opção."));
    return c;
}

void TFDadosOftalmologicos::BtAltOftClick()
{
    const ConsultaOftalmologica *c = selecionadaParaMudar();
    if (!c)
        return;
    ModoConsulta = shell::ModoTela::Alteracao;
    mostra(*c);
    PHabilitaDadosOftalmologicos(true);
    // The key cannot change.
    DataConsulta->setEnabled(false);
    Paciente->setEnabled(false);
}

void TFDadosOftalmologicos::BtExcOftClick()
{
    const ConsultaOftalmologica *c = selecionadaParaMudar();
    if (!c)
        return;
    ModoConsulta = shell::ModoTela::Exclusao;
    if (shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão desta consulta?")))
        m_cache.exclui(c->data, c->paciente);
    ModoConsulta = shell::ModoTela::Nenhum;
    PLimpaDadosOftalmologicos();
    PMostraConsultas();
}

void TFDadosOftalmologicos::GravarOftClick()
{
    const QString recusa = m_cache.grava(daTela(), ModoConsulta == shell::ModoTela::Inclusao);
    if (!recusa.isEmpty()) {
        // What was typed stays, so a duplicate can be corrected instead of typed again.
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), recusa);
        (recusa.startsWith(u"Paciente") ? Paciente
         : recusa.startsWith(u"Valor")  ? Valor
                                        : DataConsulta)
            ->setFocus();
        return;
    }
    ModoConsulta = shell::ModoTela::Nenhum;
    PMostraConsultas();
    PLimpaDadosOftalmologicos();
    PHabilitaDadosOftalmologicos(false);
}

void TFDadosOftalmologicos::BtCancelaOftalClick()
{
    ModoConsulta = shell::ModoTela::Nenhum;
    PLimpaDadosOftalmologicos();
    PHabilitaDadosOftalmologicos(false);
}

void TFDadosOftalmologicos::ImprimirOftClick()
{
    if (!modoCliente || modoCliente() == shell::ModoTela::Nenhum) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("Não a dados para gerar esta impressão"));
        return;
    }
    const ConsultaOftalmologica *c = selecionada();
    if (!c) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("Selecione a consulta a ser impressa."));
        return;
    }
    DadosAdicionaisConsulta d;
    d.imagem = FLogoFilial(m_conexao, shell::globais().CodEmpresaAtual);
    d.dataSistema = shell::globais().DataMovAtual;
    d.empresa = shell::globais().NomeFilialAtual;
    d.tipoPrisma = FTextoTipoPrisma(c->tipoPrisma);
    auto fabricante = [this](const QString &cod) {
        return shell::nomePorCodigo(m_conexao, shell::pesquisaFabricantes(), cod.trimmed()).trimmed();
    };
    d.fabricLonge = fabricante(c->longeFabric);
    d.fabricPerto = fabricante(c->pertoFabric);
    const QString cliente = (codCliente ? codCliente() : QString()) + QStringLiteral(" - ") +
                            (nomeCliente ? nomeCliente() : QString());
    const QString pdf = destinoPdf ? destinoPdf() : QString();
    if (!pdf.isEmpty()) {
        QPdfWriter escritor(pdf);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        PDesenhaConsulta(escritor, *c, d, cliente);
        return;
    }
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() == QDialog::Accepted)
        PDesenhaConsulta(impressora, *c, d, cliente);
}

void TFDadosOftalmologicos::BtImagemClick()
{
    const QString empresa = shell::globais().CodEmpresaAtual;
    if (FExisteLogoFilial(m_conexao, empresa) &&
        !shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Já existe uma imagem salva, deseja altera-la?")))
        return;
    const QString arquivo = escolheLogo ? escolheLogo() : QString();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    // A bitmap is stored as it is; anything else is read as a JPEG and stored as a bitmap.
    if (!arquivo.right(3).toUpper().endsWith(u"BMP")) {
        QImage imagem;
        imagem.loadFromData(bytes, "JPEG");
        bytes.clear();
        if (!imagem.isNull()) {
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            imagem.save(&b, "BMP");
        }
    }
    try {
        shell::mostraAvisos({PGravaLogoFilial(m_conexao, empresa, bytes)});
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
}

} // namespace clientes
