#include "CadProdutoECom.h"

#include "products/MensagensProdutos.h"
#include "shell/texto/FormatoNumero.h"

namespace produtos {

namespace {

const Decimal Minimo = Decimal::deEscalado(1, 3); // 0.001: what shows as zero with 2 decimals

QString valorTexto(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("#,##0.00"), v);
}

struct NaoNegativo
{
    const char *campo;
    const char *titulo;
    Decimal CamposNumericosECom::*decimal;
    int CamposNumericosECom::*inteiro;
};

const NaoNegativo naoNegativos[] = {
    {"AlturaProd", "Altura do produto", &CamposNumericosECom::AlturaProd, nullptr},
    {"LarguraProd", "Largura do produto", &CamposNumericosECom::LarguraProd, nullptr},
    {"ProfundidadeProd", "Profundidade do produto", &CamposNumericosECom::ProfundidadeProd, nullptr},
    {"PesoEmbalagemProd", "Peso da embalagem", &CamposNumericosECom::PesoEmbalagemProd, nullptr},
    {"AlturaEmbalagemProd", "Altura da embalagem", &CamposNumericosECom::AlturaEmbalagemProd, nullptr},
    {"LarguraEmbalagemProd", "Largura da embalagem", &CamposNumericosECom::LarguraEmbalagemProd, nullptr},
    {"ProfundidadeEmbalagemProd", "Profundidade da embalagem",
     &CamposNumericosECom::ProfundidadeEmbalagemProd, nullptr},
    {"DiasEntregaProd", "Quantidade de dias para entrega", nullptr, &CamposNumericosECom::DiasEntregaProd},
    {"QtdeMaxPorVenda", "Quantidade máxima para venda por pedido", nullptr,
     &CamposNumericosECom::QtdeMaxPorVenda},
};

QString esquerda(const QString &t, int n)
{
    return t.left(n);
}

} // namespace

const std::vector<QString> &camposNumericosECom()
{
    static const std::vector<QString> campos = [] {
        std::vector<QString> c{QStringLiteral("PrecoCheio"), QStringLiteral("PrecoPor"),
                               QStringLiteral("TipoProdWeb"), QStringLiteral("Presente"),
                               QStringLiteral("PesoProd")};
        for (const NaoNegativo &n : naoNegativos)
            c.push_back(QLatin1String(n.campo));
        return c;
    }();
    return campos;
}

namespace {

// The box the shop form shows for a refused field, and the text the field keeps.
RecusaCampoECom recusaCampo(const QString &campo, const QString &texto, const QString &valor)
{
    return {shell::Recusa::de(texto, campo).comTitulo(QStringLiteral("Aviso")), valor};
}

} // namespace

std::optional<RecusaCampoECom> FVerificaCampoECom(const QString &campo, const CamposNumericosECom &v)
{
    if (campo == u"PrecoPor") {
        if (v.PrecoPor <= Minimo)
            return recusaCampo(campo, produtos::kMsgPrecoPorZero, QString());
        if (v.PrecoCheio > Minimo && v.PrecoPor > v.PrecoCheio)
            return recusaCampo(
                campo, QStringLiteral("\"Preço Por\" não pode ser superior ao \"Preço Cheio\"."), QString());
        return std::nullopt;
    }
    if (campo == u"PrecoCheio") {
        if (v.PrecoCheio <= Minimo)
            return recusaCampo(campo, produtos::kMsgPrecoCheioZero, valorTexto(v.PrecoPor));
        return std::nullopt;
    }
    if (campo == u"TipoProdWeb") {
        if (v.TipoProdWeb < 1 || v.TipoProdWeb > 4)
            return recusaCampo(campo, QStringLiteral("Tipo de produto inválido."), QStringLiteral("1"));
        return std::nullopt;
    }
    if (campo == u"Presente") {
        if (v.Presente < 1 || v.Presente > 2)
            return recusaCampo(campo, QStringLiteral("Tipo de presente inválido."), QStringLiteral("2"));
        return std::nullopt;
    }
    if (campo == u"PesoProd") {
        if (v.PesoProd <= Minimo)
            return recusaCampo(campo, QStringLiteral("Peso não pode ser zero."), QString());
        return std::nullopt;
    }
    for (const NaoNegativo &n : naoNegativos)
        if (campo == QLatin1String(n.campo)) {
            const bool negativo = n.decimal ? (v.*n.decimal).negativo() : (v.*n.inteiro) < 0;
            if (negativo)
                return recusaCampo(
                    campo,
                    QStringLiteral("%1 não pode ser inferior a zero.").arg(QString::fromUtf8(n.titulo)),
                    QString());
            return std::nullopt;
        }
    return std::nullopt;
}

shell::PedidoLista FListagemECom(const std::vector<ProdutoListadoECom> &produtos)
{
    shell::PedidoLista p;
    p.largura = 160;
    p.titulo1 = QStringLiteral("CARACTERISTICAS DE PRODUTOS PARA E-COMMERCE");
    p.colunas1 =
        QStringLiteral("CODIGO,000;COD. PAI,010;REFERENCIA,020;DESCRICAO,042;GRUPO,064;SUBGR,070;FABR.,076;"
                       "PR. POR,088;PR. CHEIO,100;TITULO,112;MODELO,140");
    const QString mascara = QStringLiteral("###,##0.00");
    for (const ProdutoListadoECom &l : produtos) {
        shell::LinhaLista linha;
        linha.textos = {{0, l.CodProd},
                        {10, l.CodProdPai},
                        {20, l.RefFabricante},
                        {42, esquerda(l.Descricao, 20)},
                        {64, l.CodGrupo},
                        {70, l.CodSubGrupo},
                        {76, l.CodFabric},
                        {88, shell::formataMascara(mascara, l.PrecoPor)},
                        {100, shell::formataMascara(mascara, l.PrecoCheio)},
                        {112, esquerda(l.TituloProd, 26)},
                        {140, esquerda(l.Modelo, 20)}};
        p.linhas.push_back(std::move(linha));
    }
    return p;
}

} // namespace produtos
