#include "pdv/EntradaItem.h"

#include "pdv/ConfiguracaoPdv.h"

#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <set>

namespace pdv {

namespace {

bool soDigitos(QStringView t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

Decimal potencia10(int n)
{
    Decimal d(1);
    for (int i = 0; i < n; ++i)
        d *= Decimal(10);
    return d;
}

} // namespace

bool FCodigoGenerico(const QString &codigo)
{
    return codigo.startsWith(u'P') || codigo.startsWith(u'S');
}

QString FNormalizaCodigoGenerico(const QString &codigo)
{
    const QString c = codigo.trimmed().toUpper();
    if (FCodigoGenerico(c) && c.size() < 6 && soDigitos(QStringView(c).mid(1)))
        return c.left(1) + c.mid(1).rightJustified(5, u'0');
    return c;
}

CodigoServico FCodigoServicoGenerico(const std::vector<ItemPedido> &itens)
{
    std::set<QString> usados;
    for (const ItemPedido &i : itens)
        usados.insert(i.codProd.trimmed().toUpper());
    for (int n = 1; n <= 30; ++n) {
        const QString c = QStringLiteral("S%1").arg(n, 5, 10, QLatin1Char('0'));
        if (!usados.contains(c))
            return {c, {}};
    }
    // Reusing a number would merge two different services under one code.
    return {{},
            shell::Recusa::de(QStringLiteral("Os códigos de serviço S00001 a S00030 já estão todos em uso "
                                             "neste pedido.\rInforme o código do serviço."),
                              QStringLiteral("GridPDV"))};
}

LayoutEtiqueta FLayoutEtiqueta(const ConfiguracaoPdv &ajustes)
{
    LayoutEtiqueta l;
    l.identificador = ajustes.texto(QStringLiteral("IdenBalanca")).trimmed();
    l.digitosReferencia = int(ajustes.inteiro(QStringLiteral("DigsRef")));
    l.tipo = ajustes.opcao(QStringLiteral("TipoValorPeso"));
    l.digitosValor = int(ajustes.inteiro(QStringLiteral("DigsValorPeso")));
    l.decimais = int(ajustes.inteiro(QStringLiteral("DigsDecms")));
    return l;
}

std::optional<QString> FReferenciaEtiqueta(const QString &codigo, const LayoutEtiqueta &layout)
{
    if (layout.digitosReferencia <= 0 || layout.identificador.isEmpty() ||
        !codigo.startsWith(layout.identificador))
        return std::nullopt;
    return codigo.left(layout.digitosReferencia).leftJustified(layout.digitosReferencia, u' ');
}

Decimal FQuantidadeEtiqueta(const QString &codigo, const LayoutEtiqueta &layout, const QString &unidade,
                            const Decimal &precoUnit, const Decimal &quantidade)
{
    const QString valor = codigo.mid(layout.digitosReferencia, layout.digitosValor).trimmed();
    const Decimal divisor = potencia10(std::max(0, layout.decimais));
    if (layout.tipo == u"P") {
        if (valor.isEmpty())
            return Decimal(0);
        if (!soDigitos(valor))
            return Decimal(1);
        const Decimal v = Decimal::doTexto(valor);
        return unidade.trimmed().toUpper() == u"UNID" ? v : v / divisor;
    }
    if (!soDigitos(valor))
        return Decimal(1);
    const Decimal montante = Decimal::doTexto(valor) / divisor;
    if (precoUnit.zero())
        return quantidade;
    return montante / precoUnit;
}

bool FPodeAlterarPreco(const QString &codigo, const QString &alteraPrecoPdv, bool usuarioAlteraPreco,
                       bool vendedorMudaPreco)
{
    if (FCodigoGenerico(codigo))
        return true;
    if (alteraPrecoPdv == u"N")
        return false;
    return usuarioAlteraPreco || vendedorMudaPreco;
}

bool FQuantidadeMultipla(const Decimal &quantidade, const Decimal &multiplo)
{
    if (multiplo <= Decimal(0))
        return true;
    const Decimal vezes = quantidade.dividido(multiplo, 0, Decimal::Arredondamento::Truncar);
    return vezes * multiplo == quantidade;
}

QString FMensagemMultiplo(const Decimal &multiplo)
{
    return QStringLiteral("Quantidade informada não é múltiplo de ") + multiplo.texto(3, u',') +
           QStringLiteral(".");
}

shell::Recusa FRecusaControleSerie(bool controleSerie)
{
    if (!controleSerie)
        return {};
    return shell::Recusa::de(QStringLiteral("Produto usa controle de série, não é permitida a venda no PDV.\r"
                                            "Utilize a Digitação e Emissão de Nota Fiscal."),
                             QStringLiteral("GridPDV"));
}

shell::Recusa FRecusaControleLote(bool controleLote, bool permiteLoteNoPdv)
{
    if (!controleLote || permiteLoteNoPdv)
        return {};
    return shell::Recusa::de(QStringLiteral("Produto usa controle de lote, não é permitida a venda no PDV.\r"
                                            "Utilize a Digitação e Emissão de Nota Fiscal."),
                             QStringLiteral("GridPDV"));
}

void PLimpaCelulasLinha(ItemPedido &item, int primeira, int ultima)
{
    auto dentro = [&](int c) { return primeira <= c && c <= ultima; };
    if (dentro(ColCodigo))
        item.codProd.clear();
    if (dentro(ColDescricao))
        item.descricao.clear();
    if (dentro(ColUnidade))
        item.unidade.clear();
    if (dentro(ColGrade)) {
        item.codGrade.clear();
        item.textoGrade.clear();
    }
    if (dentro(ColQuantidade))
        item.quantidade = Decimal(0);
    if (dentro(ColPreco))
        item.precoUnit = Decimal(0);
    if (dentro(ColReferencia))
        item.referencia.clear();
    if (dentro(ColTipoPreco))
        item.tipoPreco.clear();
    if (dentro(ColNaoCadastrado))
        item.naoCadastrado = false;
}

void PApagaProduto(ItemPedido &item)
{
    item = ItemPedido{};
}

Decimal FPrecoItemOrcamento(const Decimal &precoUnit, const Decimal &descontoVlr,
                            const Decimal &taxaAcrescimo)
{
    return (precoUnit - descontoVlr) * (taxaAcrescimo / Decimal(100) + Decimal(1));
}

std::optional<Decimal> FPrecoLinhaAnterior(const std::vector<ItemPedido> &itens, std::size_t linha,
                                           const QString &codigo, const QString &grade, bool soPorProduto)
{
    std::optional<Decimal> achado;
    for (std::size_t i = 0; i < std::min(linha, itens.size()); ++i) {
        const ItemPedido &it = itens[i];
        if (it.codProd != codigo)
            continue;
        if (soPorProduto) {
            achado = it.precoUnit; // the last one above wins
            continue;
        }
        if (it.codGrade.left(4) == grade.left(4))
            return it.precoUnit;
    }
    return achado;
}

bool PrecosProduto::emPromocao(const QDate &data) const
{
    return precoPromo > Decimal(0) && iniPromo.isValid() && fimPromo.isValid() && iniPromo <= data &&
           data <= fimPromo;
}

Decimal FPrecoTipoVenda(const std::optional<Decimal> &precoAnterior, const PrecosProduto &precos,
                        const QString &codTVenda, int usarPreco, const Decimal &acrescimoTipoVenda)
{
    if (precoAnterior)
        return *precoAnterior;
    Decimal p = precos.preco;
    if (!codTVenda.trimmed().isEmpty() && usarPreco != 0) {
        switch (usarPreco) {
        case 1:
        case 4:
            p = precos.preco;
            break;
        case 2:
            p = precos.preco2;
            break;
        case 3:
            p = precos.preco3;
            break;
        case 5:
            p = precos.preco4;
            break;
        default:
            p = Decimal(0);
        }
    }
    return p + p * acrescimoTipoVenda / Decimal(100);
}

Decimal FPrecoKitComponentes(const KitPedido *kit)
{
    Decimal soma(0);
    if (!kit)
        return soma;
    for (const ComponenteKitPedido &c : kit->componentes)
        soma += c.quantidade * c.precoUnit;
    return soma;
}

Decimal FPrecoVendaProduto(bool ehKit, bool precoKit, const KitPedido *kit, const Decimal &precoTipoVenda)
{
    return ehKit && precoKit ? FPrecoKitComponentes(kit) : precoTipoVenda;
}

TipoPrecoNovo FProximoTipoPreco(int tipoAtual, const PrecosProduto &precos, const QDate &data,
                                const Decimal &precoEspecial, const Decimal &taxaAumento)
{
    auto comTaxa = [&](const Decimal &p) { return p + taxaAumento * p / Decimal(100); };
    TipoPrecoNovo n;
    if (tipoAtual > 5)
        return n; // the cost price stays
    n.muda = true;
    n.replica = true;
    switch (tipoAtual) {
    case 1:
        n = {true, comTaxa(precos.preco2), 2, QStringLiteral("* Preço 2 *"), true};
        break;
    case 2:
        n = {true, comTaxa(precos.preco3), 3, QStringLiteral("* Preço 3 *"), true};
        break;
    case 3:
        n = {true, comTaxa(precos.preco4), 4, QStringLiteral("* Preço 4 *"), true};
        break;
    case 4:
        n = {true, comTaxa(precos.preco), 1, QStringLiteral("* Preço 1 *"), true};
        if (precos.emPromocao(data))
            n = {true, comTaxa(precos.precoPromo), 5, QStringLiteral("* Preço Promocional *"), false};
        if (!precoEspecial.arredondado(4).zero())
            n = {true, comTaxa(precoEspecial), 5, QStringLiteral("* Preço Promocional *"), false};
        break;
    default:
        n = {true, comTaxa(precos.preco), 1, QStringLiteral("* Preço 1 *"), true};
    }
    return n;
}

QString FRecusaNumerosLinha(const Decimal &quantidade, const Decimal &precoUnit)
{
    if (QString r =
            shell::FRecusaValorForaDoCampo(quantidade, kCapacidadeNumeroLinha, QStringLiteral("Quantidade"));
        !r.isEmpty())
        return r;
    if (QString r =
            shell::FRecusaValorForaDoCampo(precoUnit, kCapacidadeNumeroLinha, QStringLiteral("Preço"));
        !r.isEmpty())
        return r;
    return shell::FRecusaValorForaDoCampo(quantidade * precoUnit, kCapacidadeTotalLinha,
                                          QStringLiteral("Total do item"));
}

PassoGrade FEnterQuantidade(ItemPedido &item, const QString &texto, const RegrasLinha &regras)
{
    auto recusa = [](const char *t, int coluna) {
        PassoGrade p;
        p.recusa = shell::Recusa::de(QString::fromUtf8(t), QStringLiteral("GridPDV"));
        p.coluna = coluna;
        return p;
    };
    if (item.codProd.trimmed().isEmpty()) {
        item.quantidade = Decimal(0);
        return recusa("Informe o produto.", ColCodigo);
    }
    if (texto.trimmed().isEmpty())
        return recusa("Quantidade não pode ficar em branco.", ColQuantidade);
    const std::optional<Decimal> q = shell::FLeNumeroDigitado(texto, regras.decimaisQuantidade);
    if (!q) {
        item.quantidade = Decimal(0);
        return recusa("Valor inválido para quantidade.", ColQuantidade);
    }
    if (*q <= Decimal(0)) {
        item.quantidade = Decimal(0);
        return recusa("Quantidade deve ser maior que zero.", ColQuantidade);
    }
    // Past the room of a stored amount the cell is emptied as a text that is no number is: nothing
    // of it reaches the order's total.
    if (const QString fora = FRecusaNumerosLinha(*q, item.precoUnit); !fora.isEmpty()) {
        item.quantidade = Decimal(0);
        PassoGrade p;
        p.recusa = shell::Recusa::de(fora, QStringLiteral("GridPDV"));
        p.coluna = ColQuantidade;
        return p;
    }
    if (regras.validarMultiplos && !FQuantidadeMultipla(*q, regras.multiplo)) {
        PassoGrade p;
        p.recusa = shell::Recusa::de(FMensagemMultiplo(regras.multiplo), QStringLiteral("GridPDV"));
        p.coluna = ColQuantidade;
        return p;
    }
    item.quantidade = *q;
    PassoGrade p;
    if (FCodigoGenerico(item.codProd) || regras.podeAlterarPreco) {
        p.coluna = ColPreco;
        return p;
    }
    // The price is the system's: the line is complete without visiting it.
    p.coluna = ColCodigo;
    p.concluida = true;
    return p;
}

PassoGrade FEnterPreco(ItemPedido &item, const QString &texto, const RegrasLinha &regras)
{
    PassoGrade p;
    auto recusa = [&](const char *t, int coluna) {
        p.recusa = shell::Recusa::de(QString::fromUtf8(t), QStringLiteral("GridPDV"));
        p.coluna = coluna;
        return p;
    };
    if (item.codProd.trimmed().isEmpty()) {
        item.precoUnit = Decimal(0);
        return recusa("Informe o produto.", ColCodigo);
    }
    const std::optional<Decimal> preco = shell::FLeNumeroDigitado(texto, regras.decimaisPreco);
    if (!preco) {
        item.precoUnit = Decimal(0);
        return recusa("Valor inválido para o preço.", ColPreco);
    }
    if (preco->negativo())
        return recusa("Preço não pode ser menor que zero.", ColPreco);
    if (item.quantidade <= Decimal(0))
        return recusa("Valor inválido para a quantidade.", ColQuantidade);
    if (const QString fora = FRecusaNumerosLinha(item.quantidade, *preco); !fora.isEmpty()) {
        item.precoUnit = Decimal(0);
        p.recusa = shell::Recusa::de(fora, QStringLiteral("GridPDV"));
        p.coluna = ColPreco;
        return p;
    }
    item.precoUnit = *preco;
    p.coluna = ColCodigo;
    p.concluida = true;
    return p;
}

PassoGrade FEnterDescricao(std::vector<ItemPedido> &itens, std::size_t linha, const QString &texto)
{
    ItemPedido &item = itens.at(linha);
    PassoGrade p;
    if (const QString r = shell::FRecusaCaractereControle(texto, QStringLiteral("Descrição")); !r.isEmpty()) {
        p.recusa = shell::Recusa::de(r, QStringLiteral("GridPDV"));
        p.coluna = ColDescricao;
        return p;
    }
    item.descricao = texto.toUpper().left(50);
    if (!item.codProd.trimmed().isEmpty()) {
        p.coluna = ColQuantidade;
        return p;
    }
    CodigoServico s = FCodigoServicoGenerico(itens);
    if (s.recusa) {
        p.recusa = s.recusa;
        p.coluna = ColDescricao;
        return p;
    }
    item.codProd = s.codigo;
    p.coluna = ColQuantidade;
    return p;
}

PassoGrade FEnterGrade(ItemPedido &item, const QString &texto, const RegrasGrade &regras)
{
    PassoGrade p;
    if (item.codProd.trimmed().isEmpty())
        return p;
    const QString grade = texto.trimmed().left(4).rightJustified(4, u'0');
    const QString descricao = regras.descricao ? regras.descricao(grade).trimmed() : QString();
    if (descricao.isEmpty()) {
        item.codGrade.clear();
        item.textoGrade.clear();
        p.recusa = shell::Recusa::de(kMsgGradeNaoCadastrada, QStringLiteral("GridPDV"));
        p.coluna = ColGrade;
        return p;
    }
    if (!regras.importando && regras.confereCodigo) {
        if (const shell::Recusa r = regras.confereCodigo(); r.recusada()) {
            PLimpaCelulasLinha(item, ColDescricao, ColReferencia);
            p.recusa = r;
            return p;
        }
    }
    if (regras.produtoTemGrade) {
        item.codGrade = grade;
        item.textoGrade = grade + QStringLiteral(" | ") + descricao;
    } else {
        item.codGrade = QStringLiteral("0000");
        item.textoGrade = kTextoGradePadrao;
    }
    if (item.codGrade != u"0000" && regras.preco)
        regras.preco(item);
    p.coluna = ColQuantidade;
    return p;
}

bool FPerguntaMaxItens(std::size_t linhas, int qtdItensImpressao, bool avisa, bool aceito)
{
    return avisa && !aceito && qtdItensImpressao > 0 && linhas > std::size_t(qtdItensImpressao);
}

PassoGrade FInsereLinha(std::vector<ItemPedido> &itens)
{
    PassoGrade p;
    if (itens.empty()) {
        itens.emplace_back();
        return p;
    }
    const ItemPedido &ultima = itens.back();
    if (ultima.quantidade.zero() || ultima.precoUnit.zero() || ultima.total().zero()) {
        p.recusa = shell::Recusa::de(
            QStringLiteral(
                "Você não pode incluir um outro item sem terminar de digitar o produto atual.\r"
                "Verifique se a quantidade e o preço unitário estão preenchidos, ou até mesmo se o "
                "código do produto foi informado."),
            QStringLiteral("GridPDV"));
        p.coluna = ColQuantidade;
        return p;
    }
    if (!ultima.codProd.trimmed().isEmpty())
        itens.emplace_back();
    return p;
}

PassoGrade FExcluiLinha(std::vector<ItemPedido> &itens, std::size_t linha, const ExclusaoLinha &e)
{
    PassoGrade p;
    if (e.reservaImportada || linha >= itens.size())
        return p;
    auto recusa = [&](const char *t) {
        p.recusa = shell::Recusa::de(QString::fromUtf8(t), QStringLiteral("GridPDV"));
        return p;
    };
    const QString codigo = itens[linha].codProd.trimmed();
    if (codigo.isEmpty())
        return recusa("Impossível excluir um item que não foi digitado.");
    if (!e.inclusao && e.faturado)
        return recusa("Impossível excluir um item de um pedido faturado.");
    if (e.confirma && !e.confirma())
        return p;
    if (e.brinde && e.brinde(codigo))
        return recusa("Itens brinde não podem ser retirados do pedido.");
    if (e.senha && !e.senha())
        return p;
    if (e.removeKit)
        e.removeKit(codigo);
    itens.erase(itens.begin() + std::ptrdiff_t(linha));
    if (e.retiraBrindes)
        e.retiraBrindes(itens, codigo);
    while (!itens.empty() && itens.back().codProd.trimmed().isEmpty())
        itens.pop_back();
    itens.emplace_back(); // the empty line to key the next item in
    return p;
}

} // namespace pdv
