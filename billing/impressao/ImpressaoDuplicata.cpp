#include "billing/impressao/ImpressaoDuplicata.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

using cadastros::LinhaLayout;

std::array<QString, 3> PExtensoDuplicata(const Decimal &valor, int largura)
{
    return ValorExtenso(valor, largura > 0 ? largura : 113);
}

namespace {

// "Vencimento 3", "VALOR ORIGINAL07": the number after the prefix, 0 when none or out of range.
int numeroApos(const QString &nome, int prefixo, int maximo, bool doisDigitos)
{
    const QString resto = nome.mid(prefixo).trimmed();
    if (resto.isEmpty())
        return 1;
    if (doisDigitos && resto.size() != 2)
        return 0;
    bool ok = false;
    const int n = resto.toInt(&ok);
    return ok && n >= 1 && n <= maximo ? n : 0;
}

} // namespace

void PImprimeDuplicata(SaidaTexto &saida, const DadosDuplicatas &dados, const DuplicataImpressao &dup)
{
    const LinhaLayout *salto = FLinhaLayout(dados.layout, QStringLiteral("Salto Duplicatas"));
    const LinhaLayout *extenso = FLinhaLayout(dados.layout, QStringLiteral("Extenso 1"));
    const std::array<QString, 3> palavras = PExtensoDuplicata(dup.valor, extenso ? extenso->tamanho : 0);

    std::map<QString, FonteDados> tabelas;
    FontesLayout fontes;
    for (const auto &[nome, linhas] : dados.tabelas) {
        tabelas[nome.toUpper()] = FonteDados(linhas);
        fontes.define(nome, &tabelas[nome.toUpper()]);
    }
    FonteDados docurec({dup.docurec}), cliente({dup.cliente});
    fontes.define(QStringLiteral("DOCUREC"), &docurec);
    fontes.define(QStringLiteral("CLIENTE"), &cliente);

    const QString valor = QStringLiteral("###,###,##0.00"), valorDireita = QStringLiteral("##,###,##0.00");
    const QString dataMov = dados.dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
    for (const LinhaLayout &r : dados.layout) {
        if (!FMarcada(r.selecionadoImpresso) || FMarcada(r.fixo))
            break;
        const QString nome = r.nome;
        const QString m = FNomeComparado(nome.trimmed());
        const auto escreve = [&](const QString &t) {
            for (int i = 0; i < r.linha; ++i)
                saida.escreve(QString(), 0, true);
            saida.escreve(t, r.coluna, false);
        };
        if (r.tipo.trimmed() == QLatin1String("A")) {
            FonteDados *f = fontes.fonte(r.tabela);
            if (!f)
                continue;
            if (!r.tabelaChave.trimmed().isEmpty()) {
                FonteDados *k = fontes.fonte(r.tabelaChave);
                if (!k)
                    continue;
                if (const db::Linha *kl = k->atual())
                    f->localiza(r.campoChave.trimmed(),
                                FTextoValor(FValorCampo(*kl, r.campoChave.trimmed(), r.tabelaChave)));
            }
            QString t;
            if (const db::Linha *a = f->atual()) {
                const db::Valor &v = FValorCampo(*a, r.campo.trimmed(), r.tabela);
                t = FCortaTamanho(FTextoValor(v), r.tamanho);
                if (r.decimais > 0 && !t.trimmed().isEmpty())
                    t = FRenderizaNumero(CasasDecimais(r.decimais), FNumeroValor(v), r.tamanho);
            }
            const QString rotulo = r.rotulo.trimmed();
            escreve(rotulo.isEmpty() ? t : rotulo + QLatin1Char(' ') + t);
        } else if (m.left(10) == QLatin1String("CAMPOLIVRE")) {
            escreve(r.rotulo.trimmed());
        } else if (nome == QLatin1String("Valor Menos Desconto")) {
            escreve(shell::formataMascara(valor, dup.valor));
        } else if (nome == QStringLiteral("Número da Nf")) {
            escreve(dup.numeroNf);
        } else if (nome == QLatin1String("Total da Nf")) {
            escreve(shell::formataMascara(valor, dup.totalNf));
        } else if (nome == QLatin1String("Data Emissao NF")) {
            escreve(dup.dataNf);
        } else if (nome == QStringLiteral("Cidade de Cobrança")) {
            escreve(dup.cidadeCobranca);
        } else if (nome == QLatin1String("Data do Movimento")) {
            escreve(dataMov);
        } else if (nome == QLatin1String("Dia do Movimento")) {
            escreve(dataMov.mid(0, 2));
        } else if (nome == QStringLiteral("Mês do Movimento")) {
            escreve(dataMov.mid(3, 2));
        } else if (nome == QLatin1String("Ano do Movimento")) {
            escreve(dataMov.mid(6, 4));
        } else if (nome == QLatin1String("VlrDupUnica")) {
            escreve(dup.valor.texto(2).replace(QLatin1Char('.'), QLatin1Char(',')));
        } else if (m.left(10) == QLatin1String("VENCIMENTO")) {
            const int n = numeroApos(m, 10, 23, false);
            escreve(n > 0 && n <= int(dup.parcelas.size()) ? dup.parcelas[std::size_t(n - 1)].first
                                                           : QString());
        } else if (m.left(14) == QLatin1String("VALOR ORIGINAL")) {
            const int n = numeroApos(m, 14, 20, true);
            escreve(n > 0 && n <= int(dup.documentos.size())
                        ? shell::FFormataNumero(valorDireita, dup.documentos[std::size_t(n - 1)].valor)
                        : QString());
        } else if (m.left(12) == QLatin1String("DOC ORIGINAL") ||
                   m.left(13) == QLatin1String("DATA ORIGINAL")) {
            const bool doc = m.startsWith(QLatin1String("DOC"));
            const int n = numeroApos(m, doc ? 12 : 13, 20, true);
            const DocumentoOrigem *o =
                n > 0 && n <= int(dup.documentos.size()) ? &dup.documentos[std::size_t(n - 1)] : nullptr;
            escreve(o ? (doc ? o->documento : o->data) : QString());
        } else if (m.left(5) == QLatin1String("VALOR")) {
            const int n = numeroApos(m, 5, 23, false);
            escreve(n > 0 && n <= int(dup.parcelas.size())
                        ? shell::FFormataNumero(valorDireita, dup.parcelas[std::size_t(n - 1)].second)
                        : QString());
        } else if (nome == QStringLiteral("Natureza da Operação")) {
            escreve(dup.comOrigem
                        ? (r.tamanho != 0 ? dup.naturezaOperacao.left(qAbs(r.tamanho)) : dup.naturezaOperacao)
                        : QString());
        } else if (nome == QLatin1String("Extenso 1") || nome == QLatin1String("Extenso 2") ||
                   nome == QLatin1String("Extenso 3")) {
            escreve(FPreencheExtenso(palavras[std::size_t(nome.right(1).toInt() - 1)], r.tamanho));
        } else if (m == QLatin1String("DESCONTO PERC. PRAZO")) {
            escreve(shell::formataMascara(QStringLiteral("#,##0.00"), dados.descontoPerc));
        } else if (m == QLatin1String("DESCONTO VALOR PRAZO")) {
            escreve(shell::formataMascara(QStringLiteral("#,##0.00"),
                                          dados.descontoPerc * dup.valor / Decimal(100)));
        } else if (m == QLatin1String("DATA DESCONTO PRAZO")) {
            escreve(dados.dataDesconto);
        } else {
            escreve(QString());
        }
    }
    for (int i = 0; i < (salto ? salto->tamanho : 0); ++i)
        saida.escreve(QString(), 0, true);
}

void PImprimeDuplicatas(SaidaTexto &saida, const DadosDuplicatas &dados)
{
    for (const DuplicataImpressao &d : dados.duplicatas)
        PImprimeDuplicata(saida, dados, d);
}

} // namespace faturamento
