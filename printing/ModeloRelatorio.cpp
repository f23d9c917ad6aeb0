#include "printing/ModeloRelatorio.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace impressao {

namespace {

QString chave(const QString &nome)
{
    return nome.trimmed().toUpper();
}

[[noreturn]] void invalido(const QString &nome, const QString &motivo)
{
    throw shell::ErroNegocio(QString::fromUtf8(kMsgModeloInvalido).arg(nome, motivo));
}

const QStringList &tiposElemento()
{
    static const QStringList tipos{QStringLiteral("texto"), QStringLiteral("linha"),
                                   QStringLiteral("retangulo"), QStringLiteral("imagem"),
                                   QStringLiteral("banda")};
    return tipos;
}

void confereElementos(const QString &nome, const QJsonArray &elementos, bool dentroDeBanda)
{
    for (const QJsonValue &v : elementos) {
        if (!v.isObject())
            invalido(nome, QStringLiteral("um elemento não é um objeto"));
        const QJsonObject e = v.toObject();
        const QString tipo = e.value(QStringLiteral("tipo")).toString();
        if (!tiposElemento().contains(tipo))
            invalido(nome, QStringLiteral("tipo de elemento desconhecido \"%1\"").arg(tipo));
        for (const char *n : {"x", "y"})
            if (!e.value(QLatin1String(n)).isDouble())
                invalido(nome, QStringLiteral("o elemento %1 não tem %2").arg(tipo, QLatin1String(n)));
        if (tipo == QLatin1String("banda")) {
            if (dentroDeBanda)
                invalido(nome, QStringLiteral("banda dentro de banda"));
            if (e.value(QStringLiteral("visao")).toString().trimmed().isEmpty())
                invalido(nome, QStringLiteral("banda sem visão"));
            if (e.value(QStringLiteral("altura")).toDouble() <= 0)
                invalido(nome, QStringLiteral("banda sem altura"));
            confereElementos(nome, e.value(QStringLiteral("elementos")).toArray(), true);
        }
        if (tipo == QLatin1String("imagem") && (e.value(QStringLiteral("largura")).toDouble() <= 0 ||
                                                e.value(QStringLiteral("altura")).toDouble() <= 0))
            invalido(nome, QStringLiteral("imagem sem largura ou altura"));
    }
}

// Fills "{Visao.Coluna}", "{:Parametro}" and, inside a band, "{Coluna}" of its row.
class Preenchedor
{
public:
    Preenchedor(const DadosRelatorio &dados, QStringList &avisos) : m_dados(dados), m_avisos(avisos) {}

    QString preenche(const QString &texto, const VisaoRelatorio *banda, int linhaBanda) const
    {
        static const QRegularExpression marca(QStringLiteral("\\{([^{}]+)\\}"));
        QString saida;
        qsizetype desde = 0;
        auto it = marca.globalMatch(texto);
        while (it.hasNext()) {
            const auto m = it.next();
            saida += texto.mid(desde, m.capturedStart() - desde);
            saida += valor(m.captured(1).trimmed(), banda, linhaBanda);
            desde = m.capturedEnd();
        }
        saida += texto.mid(desde);
        return saida;
    }

    void avisa(const QString &texto) const
    {
        if (!m_avisos.contains(texto))
            m_avisos << texto;
    }

private:
    QString valor(const QString &nome, const VisaoRelatorio *banda, int linhaBanda) const
    {
        if (nome.startsWith(QLatin1Char(':'))) {
            const QString p = nome.mid(1);
            if (!m_dados.temParametro(p))
                avisa(QStringLiteral("parâmetro %1").arg(p));
            return m_dados.parametro(p);
        }
        const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
        if (ponto < 0) {
            if (!banda || !banda->temColuna(nome)) {
                avisa(QStringLiteral("coluna %1").arg(nome));
                return {};
            }
            return banda->valor(linhaBanda, nome);
        }
        const QString v = nome.left(ponto), c = nome.mid(ponto + 1);
        const VisaoRelatorio *visao = m_dados.achaVisao(v);
        if (!visao) {
            avisa(QStringLiteral("visão %1").arg(v));
            return {};
        }
        if (!visao->temColuna(c)) {
            avisa(QStringLiteral("coluna %1.%2").arg(v, c));
            return {};
        }
        return visao->valor(visao == banda ? linhaBanda : 0, c);
    }

    const DadosRelatorio &m_dados;
    QStringList &m_avisos;
};

struct Pintor
{
    QPainter &p;
    double pontosPorMm;
    QFont fonteBase;
    double margem;

    double px(double mm) const { return mm * pontosPorMm; }
    QPointF ponto(double x, double y) const { return {px(margem + x), px(margem + y)}; }

    QFont fonte(const QJsonObject &e) const
    {
        QFont f = fonteBase;
        if (e.contains(QStringLiteral("tamanho")))
            f.setPointSizeF(e.value(QStringLiteral("tamanho")).toDouble());
        f.setBold(e.value(QStringLiteral("negrito")).toBool());
        return f;
    }

    void desenha(const QJsonObject &e, double y0, const Preenchedor &preenche, const VisaoRelatorio *banda,
                 int linha)
    {
        const QString tipo = e.value(QStringLiteral("tipo")).toString();
        const double x = e.value(QStringLiteral("x")).toDouble(),
                     y = y0 + e.value(QStringLiteral("y")).toDouble();
        if (tipo == QLatin1String("linha")) {
            const double x2 = e.value(QStringLiteral("x2")).toDouble(x);
            const double y2 =
                y0 + e.value(QStringLiteral("y2")).toDouble(e.value(QStringLiteral("y")).toDouble());
            p.drawLine(ponto(x, y), ponto(x2, y2));
            return;
        }
        const double largura = e.value(QStringLiteral("largura")).toDouble(0);
        const double altura = e.value(QStringLiteral("altura")).toDouble(0);
        if (tipo == QLatin1String("retangulo")) {
            p.drawRect(QRectF(ponto(x, y), QSizeF(px(largura), px(altura))));
            return;
        }
        if (tipo == QLatin1String("imagem")) {
            // The picture's bytes come base64-encoded (the views hold texts); nothing stored, nothing drawn.
            const QString campo = e.value(QStringLiteral("imagem")).toString();
            const QString dados = preenche.preenche(campo, banda, linha).trimmed();
            if (dados.isEmpty())
                return;
            QImage imagem;
            if (!imagem.loadFromData(QByteArray::fromBase64(dados.toLatin1()))) {
                preenche.avisa(QStringLiteral("imagem %1 inválida").arg(campo));
                return;
            }
            const QSizeF caixa(px(largura), px(altura));
            const QSizeF tamanho = QSizeF(imagem.size()).scaled(caixa, Qt::KeepAspectRatio);
            const QPointF canto = ponto(x, y) + QPointF((caixa.width() - tamanho.width()) / 2,
                                                        (caixa.height() - tamanho.height()) / 2);
            p.drawImage(QRectF(canto, tamanho), imagem);
            return;
        }
        // texto: "\r" and "\n" break lines; with a width, long lines wrap at words.
        const QString texto = preenche.preenche(e.value(QStringLiteral("texto")).toString(), banda, linha);
        const QFont f = fonte(e);
        p.setFont(f);
        const QString alinha = e.value(QStringLiteral("alinhamento")).toString();
        Qt::Alignment a = Qt::AlignTop | Qt::AlignLeft;
        if (alinha == QLatin1String("direita"))
            a = Qt::AlignTop | Qt::AlignRight;
        else if (alinha == QLatin1String("centro"))
            a = Qt::AlignTop | Qt::AlignHCenter;
        QString linhas = texto;
        linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QFontMetricsF fm(f, p.device());
        const double w = largura > 0 ? px(largura) : std::max(1.0, fm.horizontalAdvance(linhas) + px(1));
        const double h = altura > 0 ? px(altura) : px(1000);
        int flags = int(a);
        if (largura > 0)
            flags |= Qt::TextWordWrap;
        QRectF r(ponto(x, y), QSizeF(w, h));
        if (largura <= 0 && (a & Qt::AlignRight))
            r.moveRight(ponto(x, y).x());
        p.drawText(r, flags, linhas);
    }
};

bool naPagina(const QJsonObject &e, int pagina, int paginas)
{
    const QString quais = e.value(QStringLiteral("paginas")).toString(QStringLiteral("todas"));
    if (quais == QLatin1String("primeira"))
        return pagina == 0;
    if (quais == QLatin1String("ultima"))
        return pagina == paginas - 1;
    return true;
}

} // namespace

bool VisaoRelatorio::temColuna(const QString &coluna) const
{
    return colunas.contains(coluna.trimmed(), Qt::CaseInsensitive);
}

LinhaRelatorio &VisaoRelatorio::novaLinha()
{
    LinhaRelatorio l;
    for (const QString &c : colunas)
        l[chave(c)] = QString();
    linhas.push_back(std::move(l));
    return linhas.back();
}

QString VisaoRelatorio::valor(int linha, const QString &coluna) const
{
    if (linha < 0 || linha >= int(linhas.size()))
        return {};
    const auto &l = linhas[std::size_t(linha)];
    const auto it = l.find(chave(coluna));
    return it == l.end() ? QString() : it->second;
}

QStringList VisaoRelatorio::textos(const QStringList &colunasTexto) const
{
    QStringList saida;
    for (int i = 0; i < int(linhas.size()); ++i) {
        QStringList partes;
        for (const QString &c : colunasTexto)
            partes << valor(i, c);
        saida << partes.join(QLatin1Char('|'));
    }
    return saida;
}

void defineValor(LinhaRelatorio &linha, const QString &coluna, const QString &valor)
{
    linha[chave(coluna)] = valor;
}

VisaoRelatorio &DadosRelatorio::visao(const QString &nome)
{
    return visoes[chave(nome)];
}

const VisaoRelatorio *DadosRelatorio::achaVisao(const QString &nome) const
{
    const auto it = visoes.find(chave(nome));
    return it == visoes.end() ? nullptr : &it->second;
}

void DadosRelatorio::defineParametro(const QString &nome, const QString &valor)
{
    parametros[chave(nome)] = valor;
}

bool DadosRelatorio::temParametro(const QString &nome) const
{
    return parametros.count(chave(nome)) > 0;
}

QString DadosRelatorio::parametro(const QString &nome) const
{
    const auto it = parametros.find(chave(nome));
    return it == parametros.end() ? QString() : it->second;
}

ModeloRelatorio FLeModelo(const QString &nome, const QByteArray &texto)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError)
        invalido(nome, erro.errorString());
    if (!doc.isObject())
        invalido(nome, QStringLiteral("o texto não é um objeto"));
    const QJsonObject raiz = doc.object();
    ModeloRelatorio m;
    m.nome = nome;
    m.texto = texto;
    const QJsonObject pagina = raiz.value(QStringLiteral("pagina")).toObject();
    m.largura = pagina.value(QStringLiteral("largura")).toDouble(210);
    m.altura = pagina.value(QStringLiteral("altura")).toDouble(297);
    m.margem = pagina.value(QStringLiteral("margem")).toDouble(10);
    if (m.largura < 20 || m.altura < 20 || m.margem < 0 || 2 * m.margem >= std::min(m.largura, m.altura))
        invalido(nome, QStringLiteral("tamanho de página inválido"));
    confereElementos(nome, raiz.value(QStringLiteral("elementos")).toArray(), false);
    for (const QJsonValue &secao : raiz.value(QStringLiteral("secoes")).toArray()) {
        if (!secao.isObject())
            invalido(nome, QStringLiteral("uma seção não é um objeto"));
        confereElementos(nome, secao.toObject().value(QStringLiteral("elementos")).toArray(), false);
    }
    return m;
}

QString FCaminhoModelo(const QString &pasta, const QString &nomeGravado)
{
    const QString base = QDir::cleanPath(QDir(pasta).absolutePath());
    QString nome = nomeGravado.trimmed();
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString foraDaPasta = QString::fromUtf8(kMsgModeloForaDaPasta).arg(nomeGravado.trimmed(), pasta);
    // "C:/..." names a drive of another machine: never inside this folder.
    if (nome.isEmpty() || (nome.size() > 1 && nome.at(1) == QLatin1Char(':')))
        throw shell::ErroNegocio(foraDaPasta);
    const QString caminho =
        QDir::cleanPath(QDir::isAbsolutePath(nome) ? nome : base + QLatin1Char('/') + nome);
    const auto dentro = [&base](const QString &c) { return c.startsWith(base + QLatin1Char('/')); };
    if (!dentro(caminho))
        throw shell::ErroNegocio(foraDaPasta);
    const QFileInfo info(caminho);
    if (info.exists()) {
        const QString real = info.canonicalFilePath();
        const QString baseReal = QFileInfo(base).canonicalFilePath();
        if (real.isEmpty() || !real.startsWith(baseReal + QLatin1Char('/')))
            throw shell::ErroNegocio(foraDaPasta);
    }
    return caminho;
}

QString FNomeVizinho(const QString &nomeGravado, const QString &arquivo)
{
    QString nome = nomeGravado.trimmed();
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype barra = nome.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? arquivo : nome.left(barra + 1) + arquivo;
}

ModeloRelatorio FCarregaModelo(const QString &pasta, const QString &nomeGravado,
                               const std::map<QString, QByteArray> &padroes)
{
    const QString caminho = FCaminhoModelo(pasta, nomeGravado);
    QFile f(caminho);
    if (f.open(QIODevice::ReadOnly))
        return FLeModelo(QFileInfo(caminho).fileName(), f.readAll());
    QString nome = nomeGravado.trimmed();
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!nome.contains(QLatin1Char('/')))
        for (const auto &[arquivo, texto] : padroes)
            if (arquivo.compare(nome, Qt::CaseInsensitive) == 0)
                return FLeModelo(arquivo, texto);
    throw shell::ErroNegocio(QString::fromUtf8(kMsgModeloNaoEncontrado).arg(caminho));
}

QString FPastaRelatorios(const QString &diretorioExecutavel)
{
    const QString dir = QDir(diretorioExecutavel).absolutePath();
    QSettings ini(dir + QStringLiteral("/Corvane.ini"), QSettings::IniFormat);
    const QString pasta = ini.value(QStringLiteral("Impressao/PastaRelatorios")).toString().trimmed();
    if (pasta.isEmpty())
        return dir + QStringLiteral("/relatorios");
    return QDir::isAbsolutePath(pasta) ? QDir::cleanPath(pasta)
                                       : QDir::cleanPath(dir + QLatin1Char('/') + pasta);
}

namespace {

// One section: its fixed elements on each of its pages, its bands running over as many pages as
// the longest needs. Answers the pages drawn.
int desenhaSecao(QPagedPaintDevice &dispositivo, Pintor &pintor, const QJsonArray &elementos, double limite,
                 const DadosRelatorio &dados, const Preenchedor &preenche, QStringList &avisos,
                 bool primeiraDoRelatorio)
{
    struct Banda
    {
        QJsonObject e;
        const VisaoRelatorio *visao;
        int porPagina;
    };
    std::vector<Banda> bandas;
    int paginas = 1;
    for (const QJsonValue &v : elementos) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("tipo")).toString() != QLatin1String("banda"))
            continue;
        const QString nome = e.value(QStringLiteral("visao")).toString();
        const VisaoRelatorio *visao = dados.achaVisao(nome);
        if (!visao && !avisos.contains(QStringLiteral("visão %1").arg(nome)))
            avisos << QStringLiteral("visão %1").arg(nome);
        const double y = e.value(QStringLiteral("y")).toDouble();
        const double ate = std::min(e.value(QStringLiteral("ate")).toDouble(limite), limite);
        const int porPagina = std::max(1, int((ate - y) / e.value(QStringLiteral("altura")).toDouble()));
        bandas.push_back({e, visao, porPagina});
        if (visao && !visao->linhas.empty())
            paginas = std::max(paginas, int((visao->linhas.size() + std::size_t(porPagina) - 1) / porPagina));
    }
    for (int pagina = 0; pagina < paginas; ++pagina) {
        if (pagina > 0 || !primeiraDoRelatorio)
            dispositivo.newPage();
        for (const QJsonValue &v : elementos) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("tipo")).toString() != QLatin1String("banda") &&
                naPagina(e, pagina, paginas))
                pintor.desenha(e, 0, preenche, nullptr, 0);
        }
        for (const Banda &b : bandas) {
            if (!b.visao)
                continue;
            const double altura = b.e.value(QStringLiteral("altura")).toDouble();
            const int primeira = pagina * b.porPagina;
            const int ultima = std::min(int(b.visao->linhas.size()), primeira + b.porPagina);
            for (int i = primeira; i < ultima; ++i) {
                const double y = b.e.value(QStringLiteral("y")).toDouble() + (i - primeira) * altura;
                for (const QJsonValue &v : b.e.value(QStringLiteral("elementos")).toArray())
                    pintor.desenha(v.toObject(), y, preenche, b.visao, i);
            }
        }
    }
    return paginas;
}

} // namespace

ResultadoRelatorio PDesenhaRelatorio(QPagedPaintDevice &dispositivo, const ModeloRelatorio &modelo,
                                     const DadosRelatorio &dados)
{
    ResultadoRelatorio r;
    const QJsonObject raiz = QJsonDocument::fromJson(modelo.texto).object();
    dispositivo.setPageLayout(
        QPageLayout(QPageSize(QSizeF(modelo.largura, modelo.altura), QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const double limite = modelo.altura - 2 * modelo.margem;
    // A template of sections prints each from a new page, one after the other.
    std::vector<QJsonArray> secoes;
    if (raiz.contains(QStringLiteral("secoes")))
        for (const QJsonValue &s : raiz.value(QStringLiteral("secoes")).toArray())
            secoes.push_back(s.toObject().value(QStringLiteral("elementos")).toArray());
    else
        secoes.push_back(raiz.value(QStringLiteral("elementos")).toArray());

    QPainter p;
    if (!p.begin(&dispositivo))
        throw shell::ErroNegocio(
            QStringLiteral("Não conseguiu abrir a saída do relatório %1.").arg(modelo.nome));
    QFont base(raiz.value(QStringLiteral("fonte"))
                   .toObject()
                   .value(QStringLiteral("familia"))
                   .toString(QStringLiteral("DejaVu Sans")));
    base.setPointSizeF(
        raiz.value(QStringLiteral("fonte")).toObject().value(QStringLiteral("tamanho")).toDouble(9));
    Pintor pintor{p, dispositivo.logicalDpiX() / 25.4, base, modelo.margem};
    Preenchedor preenche(dados, r.avisos);
    for (const QJsonArray &secao : secoes)
        r.paginas +=
            desenhaSecao(dispositivo, pintor, secao, limite, dados, preenche, r.avisos, r.paginas == 0);
    p.end();
    return r;
}

ResultadoRelatorio FGeraPdfRelatorio(const QString &arquivo, const ModeloRelatorio &modelo,
                                     const DadosRelatorio &dados)
{
    QPdfWriter pdf(arquivo);
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("CorvanePosto"));
    return PDesenhaRelatorio(pdf, modelo, dados);
}

} // namespace impressao
