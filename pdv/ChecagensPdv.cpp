#include "pdv/ChecagensPdv.h"
#include "pdv/MensagensPdv.h"

#include "registers/AcessoCadastros.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

using shell::Recusa;
using shell::TipoMensagem;

Recusa recusa(const QString &texto, const QString &campo, int pagina, bool limpa = false,
              TipoMensagem tipo = TipoMensagem::Aviso)
{
    Recusa r = Recusa::de(texto, campo, tipo);
    r.limpaCampo = limpa;
    if (pagina >= 0)
        r.pagina = paginasPdv().at(pagina);
    return r;
}

constexpr int kGerais = 0, kComissao = 1, kPagamento = 3, kProdutos = 5, kTroca = 9;

bool operacaoAtiva(const cadastros::OperacaoCadastrada &o)
{
    return o.ativo.isEmpty() || o.ativo == QLatin1String("S");
}

} // namespace

const QStringList &paginasPdv()
{
    static const QStringList p = {QStringLiteral("&Gerais PDV"),   QStringLiteral("C&omissão/Vendedor"),
                                  QStringLiteral("&Clientes"),     QStringLiteral("&Pagamento"),
                                  QStringLiteral("P&reço"),        QStringLiteral("Pro&dutos"),
                                  QStringLiteral("&Etiquetas"),    QStringLiteral("&Senhas/Permissões"),
                                  QStringLiteral("&Balança"),      QStringLiteral("&Troca"),
                                  QStringLiteral("Contabilidade"), QStringLiteral("Rentabilidade")};
    return p;
}

Recusa FValidaPercentual(const Decimal &valor, const QString &rotulo, const QString &campo)
{
    if (valor > Decimal(100))
        return recusa(QStringLiteral("%1 não pode ser maior que 100%.").arg(rotulo), campo, -1, true);
    if (valor < Decimal())
        return recusa(QStringLiteral("%1 não pode ser menor que zero.").arg(rotulo), campo, -1, true);
    return {};
}

Recusa FConfereOperacaoPadrao(db::Conexao &conexao, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    const auto op = cadastros::FOperacaoCadastrada(conexao, shell::FZeroEsquerda(codigo, 3));
    if (!op || !operacaoAtiva(*op))
        return recusa(QStringLiteral("Operação não cadastrada ou desativada!"), QStringLiteral("TpOpPad"),
                      kGerais, true);
    if (op->tipo != QLatin1String("2") && op->tipo != QLatin1String("3") && op->tipo != QLatin1String("4"))
        return recusa(QStringLiteral("Operação inválida! A mesma deve ser relacionada a Venda/Revenda."),
                      QStringLiteral("TpOpPad"), kGerais, true);
    return {};
}

Recusa FConfereTipoLancamento(db::Conexao &conexao, const QString &codigo, bool naSaidaDoCampo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    const QString c = shell::FZeroEsquerda(codigo, 3);
    for (const auto &[cod, desc] : cadastros::FTiposLancamento(conexao))
        if (cod == c)
            return {};
    return recusa(naSaidaDoCampo ? QStringLiteral("Operação não cadastrada ou inválida!")
                                 : QStringLiteral("Tipo de lançamento não cadastrado ou inválido!"),
                  QStringLiteral("TpLanDep"), kGerais, true);
}

namespace {

// A seven-digit cash account of the side `dc` ("C" or "D").
bool contaCaixaDoLado(db::Conexao &conexao, const QString &c, const char *dc)
{
    return c.size() == 7 &&
           !conexao
                .consultar(QStringLiteral("SELECT 1 FROM PCONTAS WHERE CONTACX = :PConta AND DC = :PDC"),
                           {{QStringLiteral("PConta"), c}, {QStringLiteral("PDC"), QString::fromLatin1(dc)}})
                .vazio();
}

} // namespace

Recusa FConfereContaCaixa(db::Conexao &conexao, const QString &conta, const QString &campo)
{
    const QString c = FContaDaTela(conta);
    if (c.isEmpty())
        return {};
    if (!contaCaixaDoLado(conexao, c, "C"))
        return recusa(kMsgContaCaixaInvalida, campo, kPagamento, true);
    return {};
}

Recusa FConfereCarteira(db::Conexao &conexao, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    if (conexao
            .consultar(QStringLiteral("SELECT 1 FROM CARTEIR WHERE CODCART = :PCod"),
                       {{QStringLiteral("PCod"), shell::FZeroEsquerda(codigo, 3)}})
            .vazio())
        return recusa(QStringLiteral("Tipo de carteira não cadastrado!"), QStringLiteral("CartCartao"),
                      kPagamento, true);
    return {};
}

Recusa FConfereTipoDocumento(db::Conexao &conexao, const QString &codigo, const QString &campo)
{
    const QString c = codigo.trimmed().toUpper();
    if (c.isEmpty())
        return recusa(QStringLiteral("Tipo de documento para PDV não pode ficar em branco!"), campo,
                      kPagamento);
    for (const auto &[cod, desc] : cadastros::FTiposDocumento(conexao))
        if (cod.toUpper() == c)
            return {};
    return recusa(QStringLiteral("Tipo de documento para PDV não encontrado!"), campo, kPagamento, true);
}

Recusa FConfereOperacaoTroca(db::Conexao &conexao, const QString &codigo)
{
    const auto op = codigo.trimmed().isEmpty()
                        ? std::nullopt
                        : cadastros::FOperacaoCadastrada(conexao, shell::FZeroEsquerda(codigo, 3));
    if (!op || !operacaoAtiva(*op))
        return recusa(QStringLiteral("Operação de troca não cadastrada ou inválida!"),
                      QStringLiteral("TpOpTroca"), kTroca, true);
    if (op->tipo.toUpper() != QLatin1String("A"))
        return recusa(
            QStringLiteral("Operação inválida! A mesma deve ser do tipo \"Entrada Via Docto Próprio\"."),
            QStringLiteral("TpOpTroca"), kTroca, true);
    return {};
}

Recusa FConfereContaTroco(db::Conexao &conexao, const QString &conta)
{
    const QString c = FContaDaTela(conta);
    if (c.isEmpty())
        return {};
    if (!contaCaixaDoLado(conexao, c, "D"))
        return recusa(QStringLiteral("Conta caixa para lançamento de troco não cadastrada ou inválida!"),
                      QStringLiteral("meContaCxaDev"), kTroca, true);
    return {};
}

Recusa FValidaComissao(const ConfiguracaoPdv &s, int qual)
{
    const Decimal c1 = s.valor(QStringLiteral("Comissao1"));
    const Decimal c2 = s.valor(QStringLiteral("Comissao2"));
    const Decimal c3 = s.valor(QStringLiteral("Comissao3"));
    const QString campo = QStringLiteral("Comissao%1").arg(qual);
    const Decimal valor = qual == 1 ? c1 : qual == 2 ? c2 : c3;
    if (valor > Decimal(100))
        return recusa(QStringLiteral("Comissão não pode ser maior que 100%."), campo, kComissao);
    if (qual == 3 && c3 < c2)
        return recusa(QStringLiteral("Comissão 3 não pode ser menor que comissão 2."), campo, kComissao);
    if (qual == 2 && c2 > c3)
        return recusa(QStringLiteral("Comissão 2 não pode ser maior que comissão 3."), campo, kComissao);
    if (qual == 1 && c1 > c2)
        return recusa(QStringLiteral("Comissão 1 não pode ser maior que comissão 2."), campo, kComissao);
    return {};
}

Recusa FConfereAntesDaLiberacao(const ConfiguracaoPdv &s, const EstadoGravacaoPdv &e)
{
    const std::pair<const char *, const char *> percentuais[] = {
        {"DescVendaVista", "Abatimento padrão para venda a vista"},
        {"DescVendaPrazo", "Abatimento padrão para venda a prazo"},
        {"PercMaxDesc", "Percentual máximo de desconto"},
        {"LucroMinProp", "Lucro mínimo na proposta"}};
    for (const auto &[campo, rotulo] : percentuais)
        if (Recusa r = FValidaPercentual(s.valor(QLatin1String(campo)), QString::fromUtf8(rotulo),
                                         QLatin1String(campo)))
            return r;
    if (!s.marca(QStringLiteral("InfPraz")) && (s.valor(QStringLiteral("DescVendaVista")) != Decimal() ||
                                                s.valor(QStringLiteral("DescVendaPrazo")) != Decimal()))
        return recusa(QStringLiteral("Para utilizar a sugestão de abatimento padrão é necessário habilitar o "
                                     "parâmetro \"Informar Prazo\", na aba \"Pagamento\"."),
                      QStringLiteral("InfPraz"), kPagamento);
    if (s.marca(QStringLiteral("ImpCarneRave"))) {
        const QString caminho = s.texto(QStringLiteral("CaminhoCarneRave")).trimmed();
        if (caminho.isEmpty())
            return recusa(
                QStringLiteral("Você optou por imprimir carnê rave na aba \"Pagamento\". \rO caminho do "
                               "arquivo do carnê não pode ficar em branco."),
                QStringLiteral("CaminhoCarneRave"), kPagamento);
        if (!e.arquivoRaveExiste)
            return recusa(
                QStringLiteral("O caminho informado para a impressão do carê rave é inválido.\rFavor "
                               "verificar o caminho informado na aba \"Pagamento\"."),
                QStringLiteral("CaminhoCarneRave"), kPagamento);
        if (!caminho.toUpper().endsWith(QLatin1String(".RAV")))
            return recusa(
                QStringLiteral("O arquivo informado para impressão do carnê não é um relatório rave "
                               "válido.\rVerifique o caminho informado na aba \"Pagamento\"."),
                QStringLiteral("CaminhoCarneRave"), kPagamento);
    }
    return {};
}

Recusa FConfereDepoisDaLiberacao(db::Conexao &conexao, const ConfiguracaoPdv &s, const EstadoGravacaoPdv &e)
{
    for (const char *campo : {"CtaCxaVdVista", "CtaCxaVdPre"})
        if (Recusa r = FConfereContaCaixa(conexao, s.texto(QLatin1String(campo)), QLatin1String(campo)))
            return r;
    if (s.presente(QStringLiteral("CartCartao")))
        if (Recusa r = FConfereCarteira(conexao, s.texto(QStringLiteral("CartCartao"))))
            return r;
    if (e.codificacaoAberta)
        if (Recusa r = FConfereCodificacaoLucro(s.codificacao))
            return r;

    const QString opPadrao = s.texto(QStringLiteral("TpOpPad")).trimmed();
    if (opPadrao.isEmpty())
        return recusa(QStringLiteral("Código da operação não pode ficar em branco!"),
                      QStringLiteral("TpOpPad"), kGerais, true);
    if (Recusa r = FConfereOperacaoPadrao(conexao, opPadrao))
        return r;
    std::vector<shell::Aviso> avisos;
    const auto op = cadastros::FOperacaoCadastrada(conexao, shell::FZeroEsquerda(opPadrao, 3));
    const bool integra = op && !op->intCxa.isEmpty() && op->intCxa != QLatin1String("1");
    const bool naoGerar = s.opcao(QStringLiteral("rgCxaCheque")) == QLatin1String("X");
    if (!integra && !naoGerar)
        avisos.push_back(
            {TipoMensagem::Informacao,
             QStringLiteral("Atenção: A configuração de integração de caixa dos cheques não confere com "
                            "a integração de caixa do tipo de operação.\rSerá gerado o caixa dos "
                            "cheques, mas não o à vista.")});
    else if (integra && naoGerar)
        avisos.push_back(
            {TipoMensagem::Informacao,
             QStringLiteral("A configuração de integração de caixa dos cheques não confere com a "
                            "integração de caixa do tipo de operação.\rSerá gerado o caixa à vista, "
                            "mas não o dos cheques.")});
    const auto comAvisos = [&](Recusa r) {
        r.avisos.insert(r.avisos.begin(), avisos.begin(), avisos.end());
        return r;
    };

    if (s.marca(QStringLiteral("PrecoKit")) && s.indice(QStringLiteral("rgpPrecoKit")) < 0)
        return comAvisos(
            recusa(QStringLiteral("Habilitando o parâmetro \"Preço do Kit igual a soma dos "
                                  "componentes\"\ré necessário selecionar o tipo de preço do kit!"),
                   QStringLiteral("rgpPrecoKit"), kProdutos));
    if (Recusa r = FConfereContaTroco(conexao, s.texto(QStringLiteral("meContaCxaDev"))))
        return comAvisos(r);
    if (s.marca(QStringLiteral("cbGeraLancSaidaCxa")) &&
        FContaDaTela(s.texto(QStringLiteral("meContaCxaDev"))).isEmpty())
        return comAvisos(recusa(QStringLiteral("Habilitando o parâmetro \"Gera lançamento de troco no caixa. "
                                               "(Saída)\"\ré necessário selecionar a conta caixa!"),
                                QStringLiteral("meContaCxaDev"), kTroca));
    if (s.novaSenhaProposta && !s.novaSenhaProposta->isEmpty() &&
        *s.novaSenhaProposta != e.confirmaSenhaProposta) {
        Recusa r = recusa(QStringLiteral("Senha proposta não confere."), QStringLiteral("SenhaProposta"), 7);
        return comAvisos(r);
    }
    if (s.presente(QStringLiteral("RdUsuarTroca")) &&
        s.opcao(QStringLiteral("RdUsuarTroca")) == QLatin1String("S"))
        if (Recusa r = FConfereOperacaoTroca(conexao, s.texto(QStringLiteral("TpOpTroca"))))
            return comAvisos(r);
    if (e.comissoesEditaveis)
        for (int qual : {3, 2, 1})
            if (Recusa r = FValidaComissao(s, qual))
                return comAvisos(r);
    if (Recusa r = FConfereTipoLancamento(conexao, s.texto(QStringLiteral("TpLanDep"))))
        return comAvisos(r);
    Recusa ok;
    ok.avisos = avisos;
    return ok;
}

} // namespace pdv
