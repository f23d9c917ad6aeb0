#include "DadosOftalmologicos.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Decimal.h"
#include "shell/ui/Aplicacao.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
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
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

namespace clientes {

std::function<bool(QWidget *, db::Conexao &, QString &, QString &)> FPesquisaFabricanteOptica;

namespace {

const char *const rotulosMedidas[] = {"Esf.", "Cil.", "Eixo", "DNP", "Alt CO"};

QString texto(const Decimal &d)
{
    return d.texto(2);
}

Decimal decimal(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? Decimal() : Decimal::doTexto(QString(t).replace(u',', u'.'));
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
    auto linha = [this](const char *nome, int maximo) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(maximo);
        return e;
    };
    DataConsulta = linha("DataConsulta", 10);
    Paciente = linha("Paciente", 30);
    Medico = linha("Medico", 60);
    Valor = linha("Valor", 12);
    Armacao = linha("Armacao", 100);
    Obs = linha("Obs", 250);
    Prisma = linha("Prisma", 8);
    LongeLentes = linha("LongeLentes", 30);
    LongeCor = linha("LongeCor", 20);
    LongeCodFabric = linha("LongeCodFabric", 5);
    LongeMostraFabric = linha("LongeMostraFabric", 30);
    PertoLentes = linha("PertoLentes", 30);
    PertoCor = linha("PertoCor", 20);
    PertoCodFabric = linha("PertoCodFabric", 5);
    PertoMostraFabric = linha("PertoMostraFabric", 30);
    PertoDe = linha("PertoDe", 30);
    PertoPara = linha("PertoPara", 30);
    PertoEntra = linha("PertoEntra", 30);
    PertoSai = linha("PertoSai", 30);
    for (QLineEdit *d : {LongeMostraFabric, PertoMostraFabric}) {
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
    }
    // A changed code no longer has the description shown.
    connect(LongeCodFabric, &QLineEdit::textEdited, LongeMostraFabric, &QLineEdit::clear);
    connect(PertoCodFabric, &QLineEdit::textEdited, PertoMostraFabric, &QLineEdit::clear);
    TipoPrisma = new QComboBox(this);
    TipoPrisma->addItems({QStringLiteral("Nasal"), QStringLiteral("Temporal"), QStringLiteral("Inferior"),
                          QStringLiteral("Superior")});
    // The lens values: far and near, right and left eye.
    GridMedidas = new QTableWidget(4, 5, this);
    GridMedidas->setObjectName(QStringLiteral("GridMedidas"));
    QStringList colunas;
    for (const char *r : rotulosMedidas)
        colunas << QString::fromUtf8(r);
    GridMedidas->setHorizontalHeaderLabels(colunas);
    GridMedidas->setVerticalHeaderLabels({QStringLiteral("Longe OD"), QStringLiteral("Longe OE"),
                                          QStringLiteral("Perto OD"), QStringLiteral("Perto OE")});
    GridMedidas->setMaximumHeight(150);
    auto botao = [this](const char *nome, const char *legenda) {
        auto *b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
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

    auto *det = new QGridLayout;
    det->addWidget(new QLabel(QStringLiteral("Data Consulta:")), 0, 0);
    det->addWidget(DataConsulta, 0, 1);
    det->addWidget(new QLabel(QStringLiteral("Paciente:")), 0, 2);
    det->addWidget(Paciente, 0, 3);
    det->addWidget(new QLabel(QStringLiteral("Médico:")), 1, 0);
    det->addWidget(Medico, 1, 1);
    det->addWidget(new QLabel(QStringLiteral("Valor:")), 1, 2);
    det->addWidget(Valor, 1, 3);
    det->addWidget(new QLabel(QStringLiteral("Armação:")), 2, 0);
    det->addWidget(Armacao, 2, 1);
    det->addWidget(new QLabel(QStringLiteral("Prisma:")), 2, 2);
    auto *prisma = new QHBoxLayout;
    prisma->addWidget(Prisma);
    prisma->addWidget(TipoPrisma);
    det->addLayout(prisma, 2, 3);
    det->addWidget(new QLabel(QStringLiteral("Observação:")), 3, 0);
    det->addWidget(Obs, 3, 1, 1, 3);
    det->addWidget(GridMedidas, 4, 0, 1, 4);
    int l = 5;
    for (const auto &[titulo, lentes, cor, cod, desc] :
         {std::tuple{"Longe", LongeLentes, LongeCor, LongeCodFabric, LongeMostraFabric},
          std::tuple{"Perto", PertoLentes, PertoCor, PertoCodFabric, PertoMostraFabric}}) {
        det->addWidget(new QLabel(QStringLiteral("%1 - Lentes:").arg(QLatin1String(titulo))), l, 0);
        det->addWidget(lentes, l, 1);
        det->addWidget(new QLabel(QStringLiteral("Cor:")), l, 2);
        det->addWidget(cor, l++, 3);
        det->addWidget(new QLabel(QStringLiteral("Fabricante:")), l, 0);
        auto *fabricante = new QHBoxLayout;
        cod->setFixedWidth(60);
        fabricante->addWidget(cod);
        fabricante->addWidget(desc, 1);
        det->addLayout(fabricante, l++, 1, 1, 3);
    }
    det->addWidget(new QLabel(QStringLiteral("De:")), l, 0);
    det->addWidget(PertoDe, l, 1);
    det->addWidget(new QLabel(QStringLiteral("Para:")), l, 2);
    det->addWidget(PertoPara, l++, 3);
    det->addWidget(new QLabel(QStringLiteral("Entra:")), l, 0);
    det->addWidget(PertoEntra, l, 1);
    det->addWidget(new QLabel(QStringLiteral("Sai:")), l, 2);
    det->addWidget(PertoSai, l++, 3);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtIncOft, BtAltOft, BtExcOft, GravarOft, ImprimirOft, BtCancelaOftal, BtImagem})
        botoes->addWidget(b);
    auto *direita = new QVBoxLayout;
    direita->addLayout(det);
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
        if (const ConsultaOftalmologica *c = selecionada(); c && modoCliente && !modoCliente().isEmpty())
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
    TipoPrisma->setCurrentIndex(0);
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 5; ++c)
            GridMedidas->setItem(l, c, new QTableWidgetItem(QStringLiteral("0.00")));
}

void TFDadosOftalmologicos::PHabilitaDadosOftalmologicos(bool habilita)
{
    for (QLineEdit *e : {DataConsulta, Paciente, Medico, Valor, Armacao, Obs, Prisma, LongeLentes, LongeCor,
                         LongeCodFabric, LongeMostraFabric, PertoLentes, PertoCor, PertoCodFabric,
                         PertoMostraFabric, PertoDe, PertoPara, PertoEntra, PertoSai})
        e->setEnabled(habilita);
    GridMedidas->setEnabled(habilita);
    TipoPrisma->setEnabled(habilita && decimal(Prisma->text()) > Decimal());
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
    c.tipoPrisma = TipoPrisma->currentIndex();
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
    const QStringList &colunas = colunasMedidasOftalmologicas();
    for (int i = 0; i < colunas.size(); ++i)
        c.medidas[colunas[i]] =
            decimal(GridMedidas->item(i / 5, i % 5) ? GridMedidas->item(i / 5, i % 5)->text() : QString());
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
    TipoPrisma->setCurrentIndex(c.tipoPrisma);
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
    const QStringList &colunas = colunasMedidasOftalmologicas();
    for (int i = 0; i < colunas.size(); ++i) {
        const auto it = c.medidas.find(colunas[i]);
        GridMedidas->setItem(i / 5, i % 5,
                             new QTableWidgetItem(texto(it == c.medidas.end() ? Decimal() : it->second)));
    }
}

bool TFDadosOftalmologicos::confereFabricante(QLineEdit *codigo)
{
    QLineEdit *descricao = codigo == LongeCodFabric ? LongeMostraFabric : PertoMostraFabric;
    if (!codigo->isEnabled())
        return true;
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
                              QStringLiteral("Fabricante não cadastrado."));
        codigo->clear();
        descricao->clear();
        codigo->setFocus();
        return false;
    }
    codigo->setText(cod);
    descricao->setText(*desc);
    return true;
}

void TFDadosOftalmologicos::BtIncOftClick()
{
    ModoConsulta = QStringLiteral("I");
    PLimpaDadosOftalmologicos();
    PHabilitaDadosOftalmologicos(true);
    Paciente->setText(nomeCliente ? nomeCliente().left(30) : QString());
    DataConsulta->setFocus();
}

void TFDadosOftalmologicos::BtAltOftClick()
{
    const ConsultaOftalmologica *c = selecionada();
    if (!c) {
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
            QStringLiteral("Favor selecionar uma consulta antes de selecionar está opção."));
        return;
    }
    ModoConsulta = QStringLiteral("A");
    mostra(*c);
    PHabilitaDadosOftalmologicos(true);
    // The key cannot change.
    DataConsulta->setEnabled(false);
    Paciente->setEnabled(false);
}

void TFDadosOftalmologicos::BtExcOftClick()
{
    const ConsultaOftalmologica *c = selecionada();
    if (!c) {
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
            QStringLiteral("Favor selecionar uma consulta antes de selecionar está opção."));
        return;
    }
    ModoConsulta = QStringLiteral("E");
    if (shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão desta consulta?")))
        m_cache.exclui(c->data, c->paciente);
    ModoConsulta.clear();
    PLimpaDadosOftalmologicos();
    PMostraConsultas();
}

void TFDadosOftalmologicos::GravarOftClick()
{
    const QString recusa = m_cache.grava(daTela(), ModoConsulta == u"I");
    if (!recusa.isEmpty()) {
        // What was typed stays, so a duplicate can be corrected instead of typed again.
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), recusa);
        (recusa.startsWith(u"Paciente") ? Paciente
         : recusa.startsWith(u"Valor")  ? Valor
                                        : DataConsulta)
            ->setFocus();
        return;
    }
    ModoConsulta.clear();
    PMostraConsultas();
    PLimpaDadosOftalmologicos();
    PHabilitaDadosOftalmologicos(false);
}

void TFDadosOftalmologicos::BtCancelaOftalClick()
{
    ModoConsulta.clear();
    PLimpaDadosOftalmologicos();
    PHabilitaDadosOftalmologicos(false);
}

void TFDadosOftalmologicos::ImprimirOftClick()
{
    if (!modoCliente || modoCliente().isEmpty()) {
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
        if (cod.trimmed().isEmpty())
            return QString();
        const db::Resultado r =
            m_conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :P"),
                                {{QStringLiteral("P"), cod.trimmed()}});
        return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO").trimmed();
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
    PGravaLogoFilial(m_conexao, empresa, bytes);
}

} // namespace clientes
