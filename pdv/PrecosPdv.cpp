#include "pdv/PrecosPdv.h"

#include "pdv/ConsultaPedido.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

const Decimal kCem(100);

QString grade4(const QString &textoGrade)
{
    return textoGrade.left(4);
}

bool linhaEspecial(const QString &codProd)
{
    return codProd.startsWith(u'P', Qt::CaseInsensitive) || codProd.startsWith(u'S', Qt::CaseInsensitive);
}

} // namespace

QString FRotuloPreco(int tipoPreco)
{
    switch (tipoPreco) {
    case 1:
    case 2:
    case 3:
    case 4:
        return QStringLiteral("* Preço %1 *").arg(tipoPreco);
    case kTipoPrecoPromocional:
        return QStringLiteral("* Preço Promocional *");
    case kTipoPrecoCusto:
        return QStringLiteral("* Preço Custo *");
    default:
        return {};
    }
}

std::optional<int> FTipoPrecoCombo(const QString &item)
{
    const QString c = item.trimmed().left(1).toUpper();
    if (c == u"C")
        return kTipoPrecoCusto;
    if (c.size() == 1 && c[0] >= u'1' && c[0] <= u'4')
        return c[0].unicode() - u'0';
    return std::nullopt;
}

int FTipoPrecoUsarPreco(int usarPreco)
{
    switch (usarPreco) {
    case 1:
    case 2:
    case 3:
        return usarPreco;
    case 5:
        return 4;
    case 6:
        return kTipoPrecoCusto;
    default:
        return 1;
    }
}

int TipoPrecoAtual(const std::optional<QString> &itemCombo, const std::optional<int> &usarPrecoTipoVenda)
{
    if (itemCombo)
        return FTipoPrecoCombo(*itemCombo).value_or(1);
    return usarPrecoTipoVenda ? FTipoPrecoUsarPreco(*usarPrecoTipoVenda) : 1;
}

shell::Recusa FPermiteTipoPreco(const QString &tipo, const UsuarioPreco &usuario, bool orcamentoImportado)
{
    if (tipo.isEmpty() || tipo == u"5")
        return {};
    QString procurado = tipo;
    if (tipo == u"10" || (tipo == u"6" && orcamentoImportado))
        procurado = QStringLiteral("C");
    const QString nome = usuario.usuario.trimmed().toUpper();
    if (nome == u"ADMIN" || nome == u"MESTRE" || !usuario.temCadastro ||
        usuario.precosAAlterar.trimmed().isEmpty())
        return {};
    if (usuario.precosAAlterar.contains(procurado, Qt::CaseInsensitive))
        return {};
    return shell::Recusa::de(kSemPermissaoTipoPreco, {}, shell::TipoMensagem::Informacao);
}

shell::Recusa FPermitePrecoPadrao(const std::optional<QString> &itemCombo, const UsuarioPreco &usuario,
                                  bool orcamentoImportado)
{
    if (!itemCombo)
        return {};
    shell::Recusa r = FPermiteTipoPreco(itemCombo->trimmed().left(1), usuario, orcamentoImportado);
    if (r.recusada())
        r.campo = QStringLiteral("PrecoPadrao");
    return r;
}

bool FIncluiEncargoItem(const AjustesAcrescimo &ajustes)
{
    return ajustes.infPraz && (ajustes.alteraPrecoPdv == u"N" || ajustes.usaAcrescimoPrecoEditavel);
}

Decimal FTaxaAumentoPreco(const AjustesAcrescimo &ajustes, const std::optional<Decimal> &aumentoPrecoPrazo)
{
    if (!FIncluiEncargoItem(ajustes) || !aumentoPrecoPrazo)
        return {};
    return *aumentoPrecoPrazo;
}

Decimal FComAcrescimo(const Decimal &preco, const Decimal &taxa)
{
    return preco + preco * taxa / kCem;
}

Decimal PAcrescimoTipoVenda(const Decimal &preco, const AjustesAcrescimo &ajustes, bool temTipoVenda,
                            const Decimal &acrescimoPerc)
{
    if (temTipoVenda && ajustes.infTVenda && ajustes.alteraPrecoPdv == u"N")
        return preco * (Decimal(1) + acrescimoPerc / kCem);
    return preco;
}

Decimal FPrecoDoTipo(const PrecosProduto &precos, int tipoPreco)
{
    switch (tipoPreco) {
    case 1:
        return precos.preco;
    case 2:
        return precos.preco2;
    case 3:
        return precos.preco3;
    case 4:
        return precos.preco4;
    default:
        return {};
    }
}

bool FDentroDaPromocao(const PrecosProduto &precos, const QDate &data)
{
    return precos.iniPromo.isValid() && precos.fimPromo.isValid() && data >= precos.iniPromo &&
           data <= precos.fimPromo;
}

Decimal FPrecoBase(const EntradaPreco &e)
{
    Decimal preco;
    if (!e.precoGrade.zero())
        preco = e.precoGrade;
    else if (e.tipoPreco >= 1 && e.tipoPreco <= 4)
        preco = FPrecoDoTipo(e.produto.precos, e.tipoPreco);
    else if (e.tipoPreco == kTipoPrecoCusto)
        preco = e.produto.precoCusto;
    preco = PAcrescimoTipoVenda(preco, e.ajustes, e.temTipoVenda, e.acrescimoTipoVenda);
    if (e.precoLinhaAnterior && (e.taxaAumento <= Decimal() || *e.precoLinhaAnterior == preco))
        preco = *e.precoLinhaAnterior;
    return preco;
}

PrecoPreenchido PPreenchePreco(const EntradaPreco &e, const QString &mascaraPreco)
{
    PrecoPreenchido r;
    r.tipoPreco = e.tipoPreco;
    r.preco = e.precoKit ? *e.precoKit : FPrecoBase(e);
    if (!e.precoGrade.zero()) {
        r.preco = e.precoGrade;
        r.precoGrade = true;
    } else if (e.produto.temColunaPromocao && FDentroDaPromocao(e.produto.precos, e.dataTrabalho)) {
        if (e.produto.precos.precoPromo > Decimal()) {
            r.preco = FComAcrescimo(e.produto.precos.precoPromo, e.taxaAumento);
            r.promocao = true;
            r.tipoPreco = kTipoPrecoPromocional;
            r.rotulo = FRotuloPreco(kTipoPrecoPromocional);
        } else {
            r.avisos.push_back({shell::TipoMensagem::Aviso,
                                QStringLiteral("O Preço Promocional do produto ") + e.produto.codProd +
                                    QStringLiteral("é menor que ZERO. Este Produto será") + u'\r' +
                                    QStringLiteral("vendido com o Preço de Venda atual: ") +
                                    shell::formataMascara(mascaraPreco, r.preco) + u'.'});
            r.preco = FComAcrescimo(r.preco, e.taxaAumento);
        }
    } else if (e.precoReserva) {
        r.preco = FComAcrescimo(*e.precoReserva, e.taxaAumento);
    } else if (e.temSegundoNumero) {
        // A release for the second number replaces the price only where prices are fixed or free.
        if (e.precoLiberado && (e.ajustes.alteraPrecoPdv == u"N" || e.ajustes.alteraPrecoPdv == u"S"))
            r.preco = *e.precoLiberado;
    } else {
        r.preco = FComAcrescimo(r.preco, e.taxaAumento);
    }
    if (FPrecoEspecialValido(e.precoEspecial)) {
        r.preco = FComAcrescimo(e.precoEspecial, e.taxaAumento);
        r.tipoPreco = kTipoPrecoPromocional;
        r.rotulo = FRotuloPreco(kTipoPrecoPromocional);
    }
    return r;
}

bool FPrecoEspecialValido(const Decimal &precoEspecial)
{
    return (precoEspecial * Decimal(10000)).parteInteira() != 0;
}

DadosProdutoPreco FDadosPrecoEspecial(db::Conexao &conexao, const estoque::ChavesPrecoEspecial &chaves,
                                      const Decimal &precoProduto, const Decimal &preco4)
{
    DadosProdutoPreco d{chaves.codProd, precoProduto, preco4};
    db::Comando consulta = estoque::FConsultaPrecoEspecial(conexao);
    if (const std::optional<db::Linha> linha = estoque::FLinhaPrecoEspecial(consulta, chaves)) {
        const Decimal preco = linha->decimal(u"PRECO");
        const Decimal menor = linha->decimal(u"MENORPRECO");
        d.preco = preco > Decimal() ? preco : precoProduto;
        d.menorPreco = menor > Decimal() ? menor : preco4;
    }
    return d;
}

Decimal FUltimoPrecoCliente(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                            const QString &codProd, const QString &codGrade)
{
    const QString grade = codGrade.trimmed().isEmpty() ? QStringLiteral("0000") : codGrade.left(4);
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 I.PRECOUNIT FROM PEDIDOI I WHERE I.CODEMPRESA = :PEMPRESA AND I.TIPOPEDIDO = "
            "'55' "
            "AND I.CODPROD = :PPROD AND I.CODGRADE = :PGRADE AND I.CODPEDIDO = ("
            "SELECT MAX(C.CODPEDIDO) FROM PEDIDOC C WHERE C.CODEMPRESA = :PEMPRESA2 AND C.TIPOPEDIDO = '55' "
            "AND C.CODCLIENTE = :PCLIENTE AND EXISTS (SELECT 1 FROM PEDIDOI X WHERE X.CODEMPRESA = "
            "C.CODEMPRESA "
            "AND X.TIPOPEDIDO = C.TIPOPEDIDO AND X.CODPEDIDO = C.CODPEDIDO AND X.CODPROD = :PPROD2 "
            "AND X.CODGRADE = :PGRADE2))"),
        {{QStringLiteral("PEMPRESA"), codEmpresa},
         {QStringLiteral("PPROD"), codProd},
         {QStringLiteral("PGRADE"), grade},
         {QStringLiteral("PEMPRESA2"), codEmpresa},
         {QStringLiteral("PCLIENTE"), codCliente},
         {QStringLiteral("PPROD2"), codProd},
         {QStringLiteral("PGRADE2"), grade}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"PRECOUNIT");
}

int PRepetePrecoProduto(std::vector<ItemPedido> &itens, std::size_t linha)
{
    if (linha >= itens.size())
        return 0;
    const ItemPedido origem = itens[linha];
    int alteradas = 0;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (i == linha || itens[i].codProd != origem.codProd || itens[i].textoGrade != origem.textoGrade)
            continue;
        itens[i].precoUnit = origem.precoUnit;
        ++alteradas;
    }
    return alteradas;
}

std::optional<PrecoRepetidoDivergente> FPrecoRepetidoDivergente(const std::vector<ItemPedido> &itens,
                                                                const QString &mascaraPreco)
{
    const auto grade = [](const ItemPedido &i) {
        const QString g = (i.codGrade.trimmed().isEmpty() ? i.textoGrade : i.codGrade).trimmed().left(4);
        return g.isEmpty() ? QStringLiteral("0000") : g;
    };
    for (std::size_t j = 1; j < itens.size(); ++j) {
        const QString cod = itens[j].codProd.trimmed();
        if (cod.isEmpty())
            continue;
        for (std::size_t i = 0; i < j; ++i)
            if (itens[i].codProd.trimmed() == cod && grade(itens[i]) == grade(itens[j])) {
                if (itens[i].precoUnit == itens[j].precoUnit)
                    break;
                PrecoRepetidoDivergente d;
                d.linha = j;
                d.anterior = i;
                d.recusa = shell::Recusa::de(
                    QStringLiteral("O produto %1 está em mais de uma linha com preços diferentes "
                                   "(R$ %2 e R$ %3).\rInforme o mesmo preço nas linhas do produto.")
                        .arg(cod, shell::formataMascara(mascaraPreco, itens[i].precoUnit),
                             shell::formataMascara(mascaraPreco, itens[j].precoUnit)),
                    QStringLiteral("GridPDV"));
                return d;
            }
    }
    return std::nullopt;
}

ResultadoRecalculo PRecalculaPrecos(std::vector<LinhaRecalculo> &linhas, const Reprecificador &reprecifica)
{
    ResultadoRecalculo r;
    Decimal total;
    std::vector<Decimal> totais;
    const auto para = [&](std::size_t i, const QString &texto) {
        // Stopping keeps the totals the order had: a partial sum would be shown as the order's.
        r.completo = false;
        r.linhaInvalida = i;
        r.texto = texto;
        return r;
    };
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        LinhaRecalculo &l = linhas[i];
        if (l.codProd.trimmed().isEmpty())
            continue;
        l.quantidade = shell::FSomenteNumerosVirgula(l.quantidade);
        const std::optional<Decimal> qtde = shell::FLeNumeroDigitado(l.quantidade);
        if (!qtde) {
            l.quantidade = QStringLiteral("0");
            return para(i, kQuantidadeInvalida);
        }
        std::optional<Decimal> preco = shell::FLeNumeroDigitado(l.preco, 2);
        if (!preco) {
            l.preco = QStringLiteral("0");
            return para(i, kPrecoInvalido);
        }
        if (reprecifica && !linhaEspecial(l.codProd)) {
            shell::Recusa recusa;
            preco = reprecifica(i, recusa);
            if (!preco)
                return para(i, recusa.texto);
        }
        const Decimal linhaTotal = *qtde * *preco;
        totais.push_back(linhaTotal);
        total += linhaTotal;
    }
    r.totalSemDesconto = total;
    r.totaisLinhas = std::move(totais);
    return r;
}

bool FChecaCustoLiberado(const PrecosLiberados &liberados, const QString &codProd, const QString &codGrade,
                         const Decimal &preco)
{
    const auto it = liberados.constFind(codProd + codGrade.left(4));
    if (it == liberados.constEnd())
        return false;
    return (it.value() - preco).abs() <= Decimal::deEscalado(1, 2);
}

Decimal FCustoConvertido(const Decimal &precoCusto, const Decimal &fatorConvBaixa,
                         const QString &multDivBaixa)
{
    if (fatorConvBaixa.zero())
        return precoCusto;
    if (multDivBaixa == u"M")
        return precoCusto * fatorConvBaixa;
    return precoCusto / fatorConvBaixa;
}

namespace {

QString textoAbaixoCusto(const QString &codProd, const QString &preco, const QString &custo)
{
    return QStringLiteral("O preço do produto ") + codProd + QStringLiteral(", R$ ") + preco +
           QStringLiteral(", está inferior ao preço de custo!") + u'\r' +
           QStringLiteral("O preço de custo é R$ ") + custo + u'.';
}

} // namespace

ValidacaoPrecoGrid FValidaPrecoGrid(bool blVdPrCus, const QString &codProd, const QString &precoTexto,
                                    const std::optional<Decimal> &precoCusto, const Decimal &fatorConvBaixa,
                                    const QString &multDivBaixa, bool liberado, bool pedidoDeOrcamento,
                                    int decimaisPreco, const QString &mascaraPreco)
{
    ValidacaoPrecoGrid v;
    if (!blVdPrCus || !precoCusto)
        return v;
    const std::optional<Decimal> lido = shell::FLeNumeroDigitado(precoTexto, decimaisPreco);
    if (!lido) {
        v.recusa = shell::Recusa::de(kPrecoInvalido);
        v.zeraPreco = true;
        return v;
    }
    const Decimal preco = shell::FArredonda(decimaisPreco, *lido);
    const Decimal custo =
        shell::FArredonda(decimaisPreco, FCustoConvertido(*precoCusto, fatorConvBaixa, multDivBaixa));
    if (custo <= preco || liberado)
        return v;
    QString texto = textoAbaixoCusto(codProd, shell::formataMascara(mascaraPreco, preco),
                                     shell::formataMascara(mascaraPreco, custo));
    if (pedidoDeOrcamento) {
        texto += u'\r' + QStringLiteral("O mesmo não irá fazer parte da venda.");
        v.excluiLinha = true;
    }
    v.recusa = shell::Recusa::de(texto);
    return v;
}

VerificacaoCusto PVerificaCusto(const QString &codProd, const Decimal &precoLinha, const QString &precoCelula,
                                const Decimal &precoCusto, bool orcamentoImportado, int decimaisPreco,
                                const QString &mascaraPreco)
{
    VerificacaoCusto v;
    if (codProd.size() > 6)
        return v;
    const Decimal preco = shell::FArredonda(decimaisPreco, precoLinha);
    const Decimal custo = shell::FArredonda(decimaisPreco, precoCusto);
    if (!(preco < custo))
        return v;
    v.abaixoDoCusto = true;
    const QString custoTexto = shell::formataMascara(mascaraPreco, precoCusto);
    if (orcamentoImportado) {
        v.texto = QStringLiteral("O preço do produto, R$ ") + precoCelula +
                  QStringLiteral(", está inferior ao preço de custo!") + u'\r' +
                  QStringLiteral("O preço de custo é R$ ") + custoTexto + u'.';
    } else if (preco > Decimal()) {
        v.texto = QStringLiteral("O preço está inferior ao preço de custo!\rO preço de custo é R$ ") +
                  custoTexto + u'\r' +
                  QStringLiteral("Favor informar a senha de liberação para aceitar a venda com este preço.");
        v.tipo = shell::TipoMensagem::Informacao;
        v.pedeLiberacao = true;
    }
    return v;
}

Decimal FPrecoReferenciaVenda(const PrecosProduto &produto, const QString &precoAVistaPadrao,
                              const QDate &dataTrabalho, const Decimal &taxaAumento,
                              const Decimal &precoEspecial, int decimaisPreco)
{
    Decimal ref;
    const std::optional<int> tipo = FTipoPrecoCombo(precoAVistaPadrao);
    if (tipo && *tipo <= 4 && precoAVistaPadrao.trimmed().size() == 1)
        ref = shell::FArredonda(decimaisPreco, FPrecoDoTipo(produto, *tipo));
    if (produto.emPromocao(dataTrabalho))
        ref = FComAcrescimo(produto.precoPromo, taxaAumento);
    if (FPrecoEspecialValido(precoEspecial))
        ref = shell::FArredonda(decimaisPreco, FComAcrescimo(precoEspecial, taxaAumento));
    return ref;
}

QString FTextoProdutoBloqueado(const QString &codProd)
{
    return QStringLiteral("Produto ") + codProd + QStringLiteral(" bloqueado para venda.");
}

QString FTextoAbaixoPrecoVenda(const QString &codProd, const Decimal &referencia, bool comOrcamento,
                               const QString &mascaraPreco)
{
    const QString ref = shell::formataMascara(mascaraPreco, referencia);
    if (comOrcamento)
        return QStringLiteral("O preço do produto, \"") + codProd +
               QStringLiteral("\", está inferior ao preço de venda!") + u'\r' +
               QStringLiteral("O Preço de Venda deste produto é R$ ") + ref + u'.';
    return QStringLiteral("O preço está inferior ao preço de venda!\rO Preço de Venda deste produto é R$ ") +
           ref + u'.';
}

shell::Recusa FConfEstPreco(const std::vector<LinhaConferencia> &linhas, const RegrasConferencia &regras,
                            const PrecosLiberados &liberados, const ValidaEstoqueLinha &validaEstoque)
{
    shell::Recusa r;
    bool falhou = false;
    const int dec = regras.decimaisPreco;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const LinhaConferencia &l = linhas[i];
        if (l.codProd.trimmed().isEmpty())
            break;
        const QString grade =
            l.textoGrade.trimmed().isEmpty() ? QStringLiteral("0000") : grade4(l.textoGrade);
        Decimal referencia;
        for (const LinhaConferencia &o : linhas)
            if (o.codProd == l.codProd && o.textoGrade == l.textoGrade)
                referencia += o.quantidade;
        if (!l.cadastrado) {
            r.texto = QStringLiteral("O produto: ") + l.codProd + QStringLiteral(" não está cadastrado.");
            return r;
        }
        if (validaEstoque) {
            shell::Recusa estoque = validaEstoque(i, referencia);
            if (estoque.recusada()) {
                estoque.avisos.insert(estoque.avisos.begin(), r.avisos.begin(), r.avisos.end());
                return estoque;
            }
        }
        const Decimal preco = shell::FArredonda(dec, l.preco);
        const auto aviso = [&](const QString &texto, bool isento) {
            r.avisos.push_back({shell::TipoMensagem::Aviso, texto});
            if (!isento)
                falhou = true;
        };
        if (regras.blVdPrCus && l.precoCusto && shell::FArredonda(dec, *l.precoCusto) > preco &&
            !FChecaCustoLiberado(liberados, l.codProd, grade, l.preco))
            aviso(QStringLiteral("O preço do produto, R$ ") +
                      shell::formataMascara(regras.mascaraPreco, l.preco) +
                      QStringLiteral(", está inferior ao preço de custo.") + u'\r' +
                      QStringLiteral("O preço de custo é R$ ") +
                      shell::formataMascara(regras.mascaraPreco, *l.precoCusto) + u'.',
                  l.noOrcamento);
        if (regras.blVdPrVista && l.precoReferencia > preco)
            aviso(QStringLiteral("O preço do produto, \"") + l.codProd +
                      QStringLiteral("\", está inferior ao preço de venda!") + u'\r' +
                      QStringLiteral("O Preço de Venda é R$ ") +
                      shell::formataMascara(regras.mascaraPreco, l.precoReferencia) + u'.',
                  l.noOrcamento);
        if (l.quantidade <= Decimal())
            aviso(QStringLiteral("Quantidade inválida para o Produto: ") + l.codProd + u'.', false);
        if (l.preco <= Decimal() && !l.aceitaPrecoZero && !regras.liberacaoDialogo)
            aviso(QStringLiteral("Preço inválido para o Produto: ") + l.codProd + u'.', false);
    }
    // The warnings said it all; the refusal only stops the save.
    r.silenciosa = falhou;
    return r;
}

QChar FFiltraTeclaPreco(QChar tecla, const QString &alteraPrecoPdv, bool podeAlterarPreco)
{
    if (!podeAlterarPreco)
        return tecla;
    const QChar bloqueada(12);
    if (alteraPrecoPdv == u"X") {
        const bool passa =
            tecla.isDigit() || tecla == u',' || tecla == QChar(8) || tecla == QChar(13) || tecla == QChar(27);
        return passa ? tecla : bloqueada;
    }
    if (alteraPrecoPdv == u"M")
        return tecla == u'(' ? tecla : bloqueada;
    return tecla;
}

QString FTravaTeclaModo(const QString &opcao, QChar tecla)
{
    if (tecla == QChar(27) || QStringView(u".%&'(").contains(tecla))
        return {};
    if (opcao == u"E")
        return QStringLiteral(
            "Não é possível realizar alterações no modo de cancelamento.\rÉ possível somente a "
            "exclusão dos registros.");
    if (opcao == u"C" || opcao == u"P")
        return QStringLiteral("Não é possível realizar alterações no modo de consulta.\rÉ possível somente a "
                              "visualização dos registros.");
    return {};
}

Decimal FDesconto(const std::vector<Decimal> &totaisLinhas, const DescontoPedido &desconto, int decimaisTotal,
                  Decimal *totalGeral)
{
    Decimal total;
    for (const Decimal &t : totaisLinhas)
        total += shell::FArredondaValor(decimaisTotal, t);
    if (totalGeral)
        *totalGeral = total;
    Decimal perc;
    if (!(desconto.descPromocaoOrc > Decimal()))
        perc = desconto.descontoTipoVenda + desconto.percentual;
    if (!desconto.valor.zero() && !total.zero())
        perc += desconto.valor * kCem / total;
    return perc;
}

TratamentoDesconto FTrataDesconto(const std::vector<Decimal> &totaisLinhas, const DescontoPedido &desconto,
                                  bool pedidoDeOrcamento, const Decimal &frete, const Decimal &taxaAumento,
                                  const LimiteDesconto &limite, int decimaisTotal)
{
    TratamentoDesconto t;
    Decimal soma;
    t.percentual = FDesconto(totaisLinhas, desconto, decimaisTotal, &soma);
    if (limite.alteraPdvImp && pedidoDeOrcamento) {
        t.totalGeral = PAplicaDescontoTotal(totaisLinhas, desconto, frete, taxaAumento, limite.naoInsereFrete,
                                            decimaisTotal);
        return t;
    }
    t.totalGeral = soma - soma * t.percentual / kCem;
    if (pedidoDeOrcamento && !desconto.valor.zero()) {
        const Decimal base = soma - desconto.descPromocaoOrc;
        if (!base.zero())
            t.percentual = (desconto.valor - desconto.descPromocaoOrc) * kCem / base;
    }
    if (!limite.naoInsereFrete)
        t.totalGeral += FComAcrescimo(frete, taxaAumento);
    t.pedeLiberacao = limite.percMaxDesc > Decimal() &&
                      shell::FArredonda(2, t.percentual) > shell::FArredonda(2, limite.percMaxDesc);
    return t;
}

Decimal PAplicaDescontoTotal(const std::vector<Decimal> &totaisLinhas, const DescontoPedido &desconto,
                             const Decimal &frete, const Decimal &taxaAumento, bool naoInsereFrete,
                             int decimaisTotal)
{
    Decimal soma;
    const Decimal perc = FDesconto(totaisLinhas, desconto, decimaisTotal, &soma);
    return FTotalPedidoTela({soma}, perc, frete, taxaAumento, naoInsereFrete);
}

int FRegiaoEstado(const std::array<QString, 4> &regioes, const std::optional<QString> &estado)
{
    if (!estado) {
        for (std::size_t i = 0; i < regioes.size(); ++i)
            if (!regioes[i].trimmed().isEmpty())
                return static_cast<int>(i);
        return -1;
    }
    const QString uf = estado->trimmed().toUpper();
    if (uf.isEmpty())
        return -1;
    for (std::size_t i = 0; i < regioes.size(); ++i) {
        // A region is a list of whole codes: "SPRJ" holds SP and RJ, never "PR".
        const QString letras = shell::FSomenteLetras(regioes[i]).toUpper();
        for (qsizetype p = 0; p + 1 < letras.size(); p += 2)
            if (QStringView(letras).mid(p, 2) == uf)
                return static_cast<int>(i);
    }
    return -1;
}

ImpostosItem CarregaImpostos(const ImpostosProduto &produto, const QString &tpOperacao,
                             const std::optional<ClienteImposto> &cliente,
                             const std::array<QString, 4> &regioes, bool icmsPorRegiao)
{
    ImpostosItem r;
    if (produto.servico)
        r.aliqIss = produto.aliqIss;
    const auto aplica = [&r](const ConjuntoImposto &c) {
        r.aliqIcms = c.aliqIcms;
        r.baseIcms = c.baseIcms;
        r.codTribut = c.codTribut;
    };
    aplica(produto.regioes[0]);
    const QString tp = tpOperacao.trimmed().toUpper();
    if (tp != u"2" && tp != u"3" && tp != u"4" && tp != u"A")
        return r;
    const int regiao =
        FRegiaoEstado(regioes, cliente ? std::optional<QString>(cliente->estado) : std::nullopt);
    aplica({});
    if (!icmsPorRegiao) {
        aplica(produto.regioes[0]);
        return r;
    }
    if (cliente && cliente->pessoaFJ == u"F" && cliente->inscEst.left(2).toUpper() != u"PR")
        aplica(produto.regioes[3]);
    else if (cliente && !cliente->tipoCliente.trimmed().isEmpty() &&
             produto.tipoDiversos.contains(cliente->tipoCliente.trimmed()))
        aplica(produto.diversos);
    else if (regiao >= 0 && regiao <= 2)
        aplica(produto.regioes[static_cast<std::size_t>(regiao)]);
    return r;
}

} // namespace pdv
