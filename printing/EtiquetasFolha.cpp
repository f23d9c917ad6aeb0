#include "printing/EtiquetasFolha.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace impressao {

namespace {

enum class Conteudo
{
    Descricao,
    Codigo,
    Preco,
    Grade,
    Barras
};

struct Elemento
{
    Conteudo conteudo;
    double dx, dy; // from the label's top left, in layout units
    int fonte = 8;
    bool negrito = false;
    int maximo = 0;          // characters of a text (0: all)
    double alturaBarras = 0; // bar code height
    double larguraBarra = 0.02;
};

struct ModeloFolha
{
    int colunas, linhas;
    double margemLateral, margemSuperior, largura, altura;
    std::vector<Elemento> elementos;
};

// Units of 1/2.45 inch: an A4 page is about 20.2 wide and 28.6 high.
const ModeloFolha *modelo(int tipo)
{
    static const ModeloFolha m1{3,
                                10,
                                0.45,
                                1.1,
                                6.45,
                                2.6,
                                {{Conteudo::Descricao, 0.2, 0.15, 8, false, 28},
                                 {Conteudo::Barras, 0.2, 0.55, 8, false, 0, 1.1, 0.02},
                                 {Conteudo::Preco, 0.2, 1.95, 9, true}}};
    static const ModeloFolha m2{4,
                                12,
                                0.3,
                                0.6,
                                4.9,
                                2.3,
                                {{Conteudo::Descricao, 0.15, 0.1, 6, false, 22},
                                 {Conteudo::Barras, 0.15, 0.45, 6, false, 0, 1.0, 0.016},
                                 {Conteudo::Codigo, 0.15, 1.75, 6}}};
    static const ModeloFolha m3{5,
                                13,
                                0.2,
                                0.6,
                                3.95,
                                2.1,
                                {{Conteudo::Codigo, 0.2, 0.3, 10, true}, {Conteudo::Preco, 0.2, 1.1, 10}}};
    static const ModeloFolha m4{3,
                                10,
                                0.45,
                                1.1,
                                6.45,
                                2.6,
                                {{Conteudo::Codigo, 0.2, 0.2, 8, true},
                                 {Conteudo::Descricao, 0.2, 0.8, 8, false, 30},
                                 {Conteudo::Preco, 0.2, 1.6, 10, true}}};
    static const ModeloFolha m5{3,
                                10,
                                0.45,
                                1.1,
                                6.45,
                                2.6,
                                {{Conteudo::Barras, 0.2, 0.15, 8, false, 0, 1.1, 0.02},
                                 {Conteudo::Descricao, 0.2, 1.45, 7, false, 30},
                                 {Conteudo::Preco, 0.2, 1.95, 9, true}}};
    static const ModeloFolha m6{2,
                                8,
                                0.5,
                                0.5,
                                9.6,
                                3.4,
                                {{Conteudo::Descricao, 0.3, 0.2, 9, false, 35},
                                 {Conteudo::Barras, 0.3, 0.75, 8, false, 0, 1.4, 0.025},
                                 {Conteudo::Codigo, 0.3, 2.6, 9},
                                 {Conteudo::Preco, 4.5, 2.6, 9, true}}};
    static const ModeloFolha m7{2,
                                7,
                                0.5,
                                0.6,
                                9.6,
                                3.9,
                                {{Conteudo::Descricao, 0.3, 0.2, 10, true, 35},
                                 {Conteudo::Grade, 0.3, 0.75, 8, false, 35},
                                 {Conteudo::Barras, 0.3, 1.2, 8, false, 0, 1.4, 0.025},
                                 {Conteudo::Preco, 0.3, 2.95, 14, true}}};
    switch (tipo) {
    case EtqModelo1:
    case EtqPersonalizadaArquivo:
        return &m1;
    case EtqModelo2:
        return &m2;
    case EtqCodPreco:
        return &m3;
    case EtqDeskJet:
        return &m4;
    case EtqModelo3:
        return &m5;
    case EtqMatricialBarras:
        return &m6;
    case EtqModelo4:
        return &m7;
    default:
        return nullptr;
    }
}

QString texto(const RegistroEtiqueta &r, const char *campo)
{
    return r.value(QString::fromLatin1(campo)).toString().trimmed();
}

// Prices travel in the records as Decimal; anything else (no price) is zero.
Decimal decimal(const RegistroEtiqueta &r, const char *campo)
{
    const QVariant v = r.value(QString::fromLatin1(campo));
    return v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>() : Decimal();
}

} // namespace

int modeloCodigoBarras(const QString &valor)
{
    const QString v = valor.trimmed();
    bool digitos = !v.isEmpty();
    for (QChar c : v)
        digitos = digitos && c.isDigit();
    if (digitos && v.size() == 12)
        return 0;
    if (digitos && v.size() == 13) {
        int soma = 0;
        for (int i = 0; i < 12; ++i)
            soma += v[i].digitValue() * (i % 2 ? 3 : 1);
        if ((10 - soma % 10) % 10 == v[12].digitValue())
            return 0;
    }
    return 1;
}

std::vector<RegistroEtiqueta> registrosEtiquetasFolha(db::Conexao &conexao,
                                                      const std::vector<ItemImportado> &itens, int saltar,
                                                      const QString &codEmpresa)
{
    // The names of the supplier, manufacturer and branch come from their registers when they exist.
    const bool temFabricante =
        shell::FExisteCampo(conexao, QStringLiteral("CADFABR"), QStringLiteral("DESCRICAO"));
    QString nomeEmpresa;
    if (shell::FExisteCampo(conexao, QStringLiteral("FILIAIS"), QStringLiteral("NOMEEMPRESA"))) {
        nomeEmpresa = shell::nomePorCodigo(conexao, shell::pesquisaFiliais(), codEmpresa).trimmed().left(15);
    }
    std::vector<RegistroEtiqueta> r(size_t(qMax(0, saltar)));
    for (const ItemImportado &it : itens) {
        std::vector<RegistroEtiqueta> um = registrosProdutos(conexao, {{it.produto.codProd, 1}}, 0);
        if (um.empty())
            continue;
        RegistroEtiqueta reg = um.front();
        // The price as stored, not as the matrix records carry numbers.
        const db::Resultado p =
            conexao.consultar(QStringLiteral("SELECT PRECO FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                              {{QStringLiteral("PCODPROD"), texto(reg, "CODPROD")}});
        const Decimal preco = p.vazio() ? Decimal() : db::paraDecimal(p.primeira().valor(u"PRECO"));
        reg.insert(QStringLiteral("PRECO"), QVariant::fromValue(preco));
        reg.insert(QStringLiteral("PRECO15DESC"), QVariant::fromValue(preco * Decimal::doTexto(u"0.85")));
        reg.insert(QStringLiteral("CODGRADE"), it.produto.codGrade);
        reg.insert(QStringLiteral("DESCGRADE"), it.produto.descGrade);
        reg.insert(QStringLiteral("CODFORNEC"), reg.value(QStringLiteral("PRINCIPALFORNEC")));
        reg.insert(QStringLiteral("NOMEEMPRESA"), nomeEmpresa);
        const QString fabricante = reg.value(QStringLiteral("CODFABRIC")).toString().trimmed();
        if (temFabricante && !fabricante.isEmpty()) {
            reg.insert(QStringLiteral("FABRICANTE"),
                       shell::nomePorCodigo(conexao, shell::pesquisaFabricantes(), fabricante));
        }
        if (!it.produto.codGrade.isEmpty()) {
            const db::Resultado g = conexao.consultar(
                QStringLiteral("SELECT * FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
                {{QStringLiteral("PCODPROD"), it.produto.codProd},
                 {QStringLiteral("PCODGRADE"), it.produto.codGrade}});
            if (!g.vazio()) {
                const db::Linha &l = g.primeira();
                if (l.colunas().indice(u"CODBARRA") >= 0 && !l.texto(u"CODBARRA").trimmed().isEmpty())
                    reg.insert(QStringLiteral("REFERENCIA"), l.texto(u"CODBARRA").trimmed());
                // A grade with its own price prints it.
                if (l.colunas().indice(u"PRECOGRADE") >= 0 && !db::ehNulo(l.valor(u"PRECOGRADE")) &&
                    db::paraDecimal(l.valor(u"PRECOGRADE")) != Decimal())
                    reg.insert(QStringLiteral("PRECO"),
                               QVariant::fromValue(db::paraDecimal(l.valor(u"PRECOGRADE"))));
            }
        }
        for (int n = 0; n < it.quantidade; ++n)
            r.push_back(reg);
    }
    return r;
}

std::vector<OperacaoEtiqueta> planejaEtiquetasFolha(int tipo, const std::vector<RegistroEtiqueta> &registros,
                                                    bool imprimeReferencia)
{
    std::vector<OperacaoEtiqueta> ops;
    const ModeloFolha *m = modelo(tipo);
    if (!m)
        return ops;
    const int porPagina = m->colunas * m->linhas;
    for (size_t i = 0; i < registros.size(); ++i) {
        const int pos = int(i % size_t(porPagina));
        // The break comes before the label that needs it, so a full sheet leaves no empty page.
        if (i > 0 && pos == 0)
            ops.push_back({OperacaoEtiqueta::NovaPagina});
        const RegistroEtiqueta &r = registros[i];
        if (r.isEmpty())
            continue;
        const double x = m->margemLateral + (pos % m->colunas) * m->largura;
        const double y = m->margemSuperior + (pos / m->colunas) * m->altura;
        for (const Elemento &e : m->elementos) {
            OperacaoEtiqueta o;
            o.x = x + e.dx;
            o.y = y + e.dy;
            o.tamanhoFonte = e.fonte;
            o.negrito = e.negrito;
            switch (e.conteudo) {
            case Conteudo::Descricao:
                o.texto = texto(r, "DESCRICAO");
                break;
            case Conteudo::Codigo:
                o.texto = texto(r, "CODPROD");
                break;
            case Conteudo::Preco:
                o.texto = QStringLiteral("R$ ") +
                          shell::FFormataNumero(QStringLiteral("###,##0.00"), decimal(r, "PRECO")).trimmed();
                break;
            case Conteudo::Grade:
                o.texto = texto(r, "DESCGRADE");
                break;
            case Conteudo::Barras: {
                const QString cod = texto(r, "CODPROD"), ref = texto(r, "REFERENCIA");
                const QString valor =
                    tipo == EtqModelo3 ? (imprimeReferencia ? ref : cod) : (ref.isEmpty() ? cod : ref);
                if (valor.isEmpty())
                    continue;
                o.tipo = OperacaoEtiqueta::CodigoBarras;
                o.texto = valor;
                o.modelo = modeloCodigoBarras(valor);
                o.altura = e.alturaBarras;
                o.larguraBarra = e.larguraBarra;
                ops.push_back(o);
                continue;
            }
            }
            if (e.maximo > 0)
                o.texto = o.texto.left(e.maximo);
            ops.push_back({OperacaoEtiqueta::VaiPara, o.x, o.y});
            o.tipo = OperacaoEtiqueta::Texto;
            ops.push_back(o);
        }
    }
    return ops;
}

} // namespace impressao
