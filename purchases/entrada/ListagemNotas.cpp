#include "ListagemNotas.h"

#include "printing/ListaCadastroTexto.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

int decimais(db::Conexao &conexao, const char *coluna)
{
    bool ok = false;
    const int d = shell::FValorParametro(conexao, "PARAFAT", coluna).toInt(&ok);
    return ok && d >= 0 ? d : 2;
}

// "###,##0." followed by the decimals' zeros.
QString mascara(int casas)
{
    return casas > 0 ? S("###,##0.") + QString(casas, QLatin1Char('0')) : S("###,##0");
}

QString num(const QString &m, const Decimal &v)
{
    return shell::FFormataNumero(m, v);
}

QString num(const char *m, const Decimal &v)
{
    return shell::FFormataNumero(S(m), v);
}

QString regra(const impressao::TPrintFast &pf, QChar c = QLatin1Char('-'))
{
    return impressao::TPrintFast::FRepeteCaracter(c, pf.PageWidth);
}

// Every variant starts from an empty page header.
void limpaCabecalho(impressao::TPrintFast &pf)
{
    pf.HeaderData = impressao::THeaderData{};
}

void periodos(impressao::TPrintFast &pf, const FiltroListagemNotas &f, const char *emissao,
              const char *entrada)
{
    pf.HeaderData.Right2 = S(emissao) + dataTexto(f.emissaoIni) + S(" a ") + dataTexto(f.emissaoFim);
    pf.HeaderData.Right3 = S(entrada) + dataTexto(f.entradaIni) + S(" a ") + dataTexto(f.entradaFim);
}

QString nomeFornecedor(db::Conexao &conexao, const QString &codigo)
{
    const db::Resultado r =
        conexao.consultar(S("SELECT CODFORNEC, NOME FROM FORNECE WHERE (CODFORNEC =:PCODFORNECE)"),
                          {{S("PCODFORNECE"), codigo}});
    return r.vazio() ? QString() : r.primeira().texto(u"NOME").trimmed();
}

QString umTexto(db::Conexao &conexao, const char *sql, const QString &valor)
{
    const db::Resultado r = conexao.consultar(S(sql), {{S("P"), valor}});
    return r.vazio() ? QString() : r.primeira().texto(u"T").trimmed();
}

} // namespace

bool FOrdemDeItensPermitida(TipoListagemNotas tipo)
{
    return tipo == TipoListagemNotas::Analitico || tipo == TipoListagemNotas::Remarcacao;
}

OrdemListagemNotas FOrdemDoTipo(TipoListagemNotas tipo, OrdemListagemNotas ordem)
{
    if (int(ordem) > int(OrdemListagemNotas::NumeroNF) && !FOrdemDeItensPermitida(tipo))
        return OrdemListagemNotas::NumeroNF;
    return ordem;
}

QStringList FOperacoesListagem(db::Conexao &conexao)
{
    QStringList l;
    for (const db::Linha &r : conexao.consultar(
             S("SELECT CODOPER, DESCRICAO FROM CDOPERC WHERE TPOPERACAO = '9' ORDER BY CODOPER")))
        l << r.texto(u"CODOPER").trimmed() + S("-") + r.texto(u"DESCRICAO").trimmed();
    return l;
}

namespace {

bool filialExiste(db::Conexao &conexao, const QString &codigo)
{
    return !conexao.consultar(S("SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA = :C"), {{S("C"), codigo}})
                .vazio();
}

} // namespace

shell::Recusa CodEmpresa1Exit1(db::Conexao &conexao, FiltroListagemNotas &f)
{
    if (f.empresa1.trimmed().isEmpty())
        return {};
    f.empresa1 = shell::FZeroEsquerda(f.empresa1, 2);
    if (!filialExiste(conexao, f.empresa1)) {
        f.empresa1.clear();
        return shell::Recusa::de(S("Empresa não cadastrada!"), S("CodEmpresa1"));
    }
    if (!f.empresa2.trimmed().isEmpty() && f.empresa2 < f.empresa1) {
        f.empresa1.clear();
        return shell::Recusa::de(S("A 2ª Empresa ou filial não pode ser inferior a primeira!"),
                                 S("CodEmpresa1"));
    }
    return {};
}

shell::Recusa CodEmpresa2Exit2(db::Conexao &conexao, FiltroListagemNotas &f)
{
    if (f.empresa2.trimmed().isEmpty())
        return {};
    f.empresa2 = shell::FZeroEsquerda(f.empresa2, 2);
    if (!f.empresa1.trimmed().isEmpty() && f.empresa2 < f.empresa1) {
        f.empresa2.clear();
        return shell::Recusa::de(S("A 2ª empresa ou filial não pode ser inferior a primeira!"),
                                 S("CodEmpresa2"));
    }
    if (!filialExiste(conexao, f.empresa2)) {
        f.empresa2.clear();
        return shell::Recusa::de(S("Empresa não cadastrada!"), S("CodEmpresa2"));
    }
    return {};
}

shell::Recusa CodFornecExit2(db::Conexao &conexao, FiltroListagemNotas &f)
{
    if (f.fornecedor.trimmed().isEmpty())
        return {};
    f.fornecedor = shell::FZeroEsquerda(f.fornecedor, 6);
    if (conexao.consultar(S("SELECT CODFORNEC FROM FORNECE WHERE CODFORNEC = :C"), {{S("C"), f.fornecedor}})
            .vazio()) {
        f.fornecedor.clear();
        return shell::Recusa::de(S("Fornecedor não cadastrado!"), S("CodFornec"));
    }
    return {};
}

void FCompletaFiltro(db::Conexao &conexao, FiltroListagemNotas &f)
{
    if (f.empresa1.trimmed().isEmpty() || f.empresa2.trimmed().isEmpty()) {
        const db::Resultado r = conexao.consultar(
            S("SELECT MIN(CODEMPRESA) AS PRIMEIRA, MAX(CODEMPRESA) AS ULTIMA FROM FILIAIS"));
        if (!r.vazio()) {
            if (f.empresa1.trimmed().isEmpty())
                f.empresa1 = r.primeira().texto(u"PRIMEIRA");
            if (f.empresa2.trimmed().isEmpty())
                f.empresa2 = r.primeira().texto(u"ULTIMA");
        }
    }
    const QDate inicio(1950, 1, 1), fim(2999, 1, 1);
    for (QDate *d : {&f.emissaoIni, &f.entradaIni})
        if (!d->isValid())
            *d = inicio;
    for (QDate *d : {&f.emissaoFim, &f.entradaFim})
        if (!d->isValid())
            *d = fim;
}

SelecaoListagem FMontaSelecaoListagem(const FiltroListagemNotas &f)
{
    SelecaoListagem s;
    QStringList cond;
    const auto par = [&s](const QString &nome, db::Valor v) {
        s.parametros.emplace_back(nome, std::move(v));
    };
    // Each value is bound at its column's size: what the edits cannot hold never reaches the engine.
    cond << S("(NFENTRC.CODEMPRESA BETWEEN :CODEMPRESA1 AND :CODEMPRESA2)");
    par(S("CODEMPRESA1"), f.empresa1.left(2));
    par(S("CODEMPRESA2"), f.empresa2.left(2));
    if (!f.fornecedor.trimmed().isEmpty()) {
        cond << S("(NFENTRC.CODFORNEC = :PCODFORNEC)");
        par(S("PCODFORNEC"), f.fornecedor.left(6));
    }
    if (!f.numeroNf.trimmed().isEmpty()) {
        cond << S("(NFENTRC.NUMERONF = :PNUMERONF)");
        par(S("PNUMERONF"), f.numeroNf.trimmed().left(10));
    }
    if (f.emissaoIni.isValid() && f.emissaoFim.isValid()) {
        cond << S("(NFENTRC.DT_EMISSAO BETWEEN :PEMISSAOINI AND :PEMISSAOFIM)");
        par(S("PEMISSAOINI"), f.emissaoIni);
        par(S("PEMISSAOFIM"), f.emissaoFim);
    }
    if (!f.operacoes.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < f.operacoes.size(); ++i) {
            const QString nome = S("POPER%1").arg(i);
            marcas << S(":") + nome;
            par(nome, f.operacoes.at(i).left(3));
        }
        cond << S("(NFENTRC.CODOPER IN (") + marcas.join(S(", ")) + S("))");
    }
    if (f.naoFinalizadas)
        cond << S("(NFENTRC.FINALIZADO = 'N')");
    if (f.entradaIni.isValid() && f.entradaFim.isValid()) {
        cond << S("(NFENTRC.DT_ENTRADA BETWEEN :PENTRADAINI AND :PENTRADAFIM)");
        par(S("PENTRADAINI"), f.entradaIni);
        par(S("PENTRADAFIM"), f.entradaFim);
    }
    static const char *const ordens[] = {
        "ORDER BY NFENTRC.CODFORNEC, NFENTRC.NUMORD", "ORDER BY FORNECE.NOME, NFENTRC.NUMORD",
        "ORDER BY NFENTRC.DT_EMISSAO, NFENTRC.NUMORD", "ORDER BY NFENTRC.DT_ENTRADA, NFENTRC.NUMORD",
        "ORDER BY NFENTRC.NUMERONF, NFENTRC.NUMORD"};
    s.sql = S("SELECT NFENTRC.*, FORNECE.NOME FROM NFENTRC INNER JOIN FORNECE ON FORNECE.CODFORNEC = "
              "NFENTRC.CODFORNEC WHERE ") +
            cond.join(S(" AND "));
    // The items orders sort each entry's items; the entries keep the order they would have had.
    const int o = int(f.ordem);
    s.sql += S(" ") + S(o <= 4 ? ordens[o] : ordens[4]);
    return s;
}

db::Resultado FSelecionaNotas(db::Conexao &conexao, const FiltroListagemNotas &f)
{
    const SelecaoListagem s = FMontaSelecaoListagem(f);
    return conexao.consultarComPresentes(s.sql, s.parametros);
}

// --- synthetic --------------------------------------------------------------------------------

namespace {

// PARCELA1..12: the instalment's number, 0 for any other field.
int parcelaDoCampo(const QString &campo)
{
    const QString c = campo.trimmed().toUpper();
    if (!c.startsWith(S("PARCELA")))
        return 0;
    bool ok = false;
    const int n = c.mid(7).toInt(&ok);
    return ok && n >= 1 && n <= 12 ? n : 0;
}

QChar letraParcela(int n)
{
    static const char letras[] = "ABCDEFGHIJLM";
    return QLatin1Char(letras[n - 1]);
}

QString campoAtributo(const QStringList &a, int i)
{
    return i < a.size() ? a.at(i) : QString();
}

QString textoDoValor(const db::Valor &v)
{
    if (std::holds_alternative<QString>(v))
        return std::get<QString>(v);
    if (std::holds_alternative<double>(v))
        return Decimal::doDouble(std::get<double>(v)).texto();
    if (std::holds_alternative<Decimal>(v))
        return std::get<Decimal>(v).texto();
    if (std::holds_alternative<QDate>(v))
        return dataTexto(std::get<QDate>(v));
    if (std::holds_alternative<QDateTime>(v))
        return dataTexto(std::get<QDateTime>(v).date());
    return {}; // integers and the other kinds print empty
}

} // namespace

QString FCabecalhoSintetico(const shell::ColunasRelatorio &colunas, std::vector<int> &inicios)
{
    QString linha;
    inicios.clear();
    for (const QStringList &a : colunas.atributos) {
        inicios.push_back(int(linha.size()));
        QString titulo = campoAtributo(a, 9);
        if (parcelaDoCampo(campoAtributo(a, 1)))
            titulo += S("/Vencimento");
        const int tamanho = campoAtributo(a, 10).toInt();
        linha += titulo;
        linha += tamanho < titulo.size() + 4 ? S("  ") : shell::FEspacos(tamanho + 3 - int(titulo.size()));
    }
    return linha;
}

bool FColunaSinteticaConhecida(const QString &tabela, const QString &campo)
{
    const QString t = tabela.trimmed().toUpper();
    const QString c = campo.trimmed().toUpper();
    if (parcelaDoCampo(c))
        return true;
    if (t == QLatin1String("TRANSPT") || t == QLatin1String("CONDPAG"))
        return c == QLatin1String(t == QLatin1String("TRANSPT") ? "NOME" : "DESCRICAO");
    return t == QLatin1String("NFENTRC") || t == QLatin1String("FORNECE");
}

QString FMensagemCampoInvalido(const QString &campo)
{
    return S("Campo \"") + campo + S("\" inválido para a configuração do Relatório.") +
           S("Entre em contato com o Suporte KVZ Informática.");
}

void PRelSintetico(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                   const CabecalhoListagem &c, const db::Resultado &notas,
                   const shell::ColunasRelatorio &colunas, std::vector<shell::Aviso> &avisos,
                   const std::function<void()> &avanca)
{
    std::vector<int> inicios;
    const QString cabecalho = FCabecalhoSintetico(colunas, inicios);
    bool temTotais = false;
    for (const QStringList &a : colunas.atributos)
        temTotais = temTotais || campoAtributo(a, 6) == QLatin1String("S");
    limpaCabecalho(pf);
    impressao::PCabecalhoLista(pf, int(cabecalho.size()), S("Relatório de NF de Entrada (Sintético)"),
                               c.filial, c.sistema, cabecalho + S(",000"));
    periodos(pf, f, "Data de Emissão ", "Data de Entrada ");
    std::vector<Decimal> totais(colunas.atributos.size());
    for (const db::Linha &nota : notas) {
        if (avanca)
            avanca();
        const db::Resultado fornece =
            conexao.consultar(S("SELECT * FROM FORNECE WHERE (CODFORNEC =:PCODFORNECE)"),
                              {{S("PCODFORNECE"), nota.texto(u"CODFORNEC")}});
        for (std::size_t i = 0; i < colunas.atributos.size(); ++i) {
            const QStringList &a = colunas.atributos[i];
            const QString tabela = campoAtributo(a, 0).trimmed().toUpper();
            const QString campo = campoAtributo(a, 1).trimmed().toUpper().left(15);
            const bool total = campoAtributo(a, 6) == QLatin1String("S");
            const int coluna = inicios[i];
            QString valor, vencimento;
            if (campo.isEmpty()) {
            } else if (const int n = parcelaDoCampo(campo)) {
                const db::Resultado prazo =
                    conexao.consultar(S("SELECT * FROM CONDPAG WHERE CODPRAZO = :PPRAZO"),
                                      {{S("PPRAZO"), nota.texto(u"CODPRAZO")}});
                const QString coluna = S("PRAZO%1").arg(n);
                if (!prazo.vazio() && prazo.primeira().temColuna(coluna) &&
                    prazo.primeira().texto(coluna).trimmed() != QLatin1String("0")) {
                    const db::Resultado doc = conexao.consultar(
                        S("SELECT VALORDOCTO, DT_VENCIMENTO FROM DOCUPAG WHERE CODFORNEC = :F AND CODDOCTO = "
                          ":D"),
                        {{S("F"), nota.texto(u"CODFORNEC")},
                         {S("D"), nota.texto(u"NUMERONF").trimmed() + S("-") + letraParcela(n)}});
                    if (!doc.vazio()) {
                        valor = num("###,##0.00", doc.primeira().decimal(u"VALORDOCTO"));
                        vencimento = dataTexto(doc.primeira().data(u"DT_VENCIMENTO"));
                    }
                }
            } else if (!FColunaSinteticaConhecida(tabela, campo)) {
                avisos.push_back({shell::TipoMensagem::Informacao, FMensagemCampoInvalido(campo)});
                continue;
            } else if (tabela == QLatin1String("TRANSPT")) {
                valor = umTexto(conexao, "SELECT NOME AS T FROM TRANSPT WHERE CODTRANSPT = :P",
                                nota.texto(u"CODTRANSPT"));
            } else if (tabela == QLatin1String("CONDPAG")) {
                valor = umTexto(conexao, "SELECT DESCRICAO AS T FROM CONDPAG WHERE CODPRAZO = :P",
                                nota.texto(u"CODPRAZO"));
            } else {
                const db::Linha *origem = tabela == QLatin1String("FORNECE")
                                              ? (fornece.vazio() ? nullptr : &fornece.primeira())
                                              : &nota;
                if (!origem || !origem->temColuna(campo)) {
                    avisos.push_back({shell::TipoMensagem::Informacao, FMensagemCampoInvalido(campo)});
                    continue;
                }
                valor = textoDoValor(origem->valor(campo));
            }
            if (!total) {
                pf.PEscreve(valor.left(25), coluna, false);
                if (!vencimento.isEmpty())
                    pf.PEscreve(vencimento, coluna + 11, false);
            } else {
                // A value that is no number counts as zero.
                const Decimal v = shell::FTextoParaValor(valor);
                pf.PEscreve(num(campoAtributo(a, 8), v), coluna, false);
                totais[i] += v;
            }
        }
        pf.PEscreve(QString(), pf.PCol(), true);
    }
    if (!temTotais)
        return;
    pf.PEscreve(regra(pf), 0, true);
    pf.PEscreve(S("Totalizacao.: "), 0, false);
    for (std::size_t i = 0; i < colunas.atributos.size(); ++i) {
        const QStringList &a = colunas.atributos[i];
        if (campoAtributo(a, 6) == QLatin1String("S"))
            pf.PEscreve(num(campoAtributo(a, 8), totais[i]), inicios[i], false);
    }
    pf.PEscreve(QString(), pf.PCol(), true);
}

// --- the fixed layouts ------------------------------------------------------------------------

QString FTextoGrade(db::Conexao &conexao, const QString &tipoGrade, const QString &codGrade)
{
    const QString t = tipoGrade.trimmed();
    if (t == QLatin1String("1"))
        return umTexto(conexao, "SELECT DESCRICAO AS T FROM GRADE WHERE CODGRADE = :P", codGrade);
    if (t == QLatin1String("3")) {
        const QString a = umTexto(conexao, "SELECT DESCSUBGRADE AS T FROM SUBGRADE WHERE CODSUBGRADE = :P",
                                  codGrade.left(2));
        const QString b = umTexto(conexao, "SELECT DESCSUBGRADE AS T FROM SUBGRADE WHERE CODSUBGRADE = :P",
                                  codGrade.mid(2, 2));
        return a.isEmpty() || b.isEmpty() ? QString() : a + S(" - ") + b;
    }
    return {};
}

Decimal FCustoAnterior(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                       std::int64_t numOrd)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT FIRST 1 I.PRECONF, I.DESCVLR, I.ALIQIPI, P.VALORIPI FROM NFENTRI I JOIN NFENTRC C ON "
          "C.CODEMPRESA = I.CODEMPRESA AND C.NUMERONF = I.NUMERONF AND C.CODFORNEC = I.CODFORNEC JOIN "
          "PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.CODPROD = :P AND C.NUMORD < :N "
          "ORDER BY C.NUMORD DESC"),
        {{S("E"), codEmpresa}, {S("P"), codProd}, {S("N"), numOrd}});
    if (r.vazio())
        return Decimal(0);
    const db::Linha &l = r.primeira();
    const Decimal preco = l.decimal(u"PRECONF") - l.decimal(u"DESCVLR");
    if (shell::FValorParametro(conexao, "PARACAD", "DADOSESTATISTICOSIPINFENT").trimmed() !=
        QLatin1String("S"))
        return preco;
    const Decimal aliq = l.decimal(u"ALIQIPI");
    if (aliq > Decimal(0))
        return preco * (aliq / Decimal(100) + Decimal(1));
    return preco + l.decimal(u"VALORIPI");
}

Decimal FCustoEntrada(db::Conexao &conexao, const db::Linha &nota, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(S("SELECT FIRST 1 PRECOCUSTO FROM MVGERAL WHERE CODPROD = :P "
                                                "AND CODIGOAGENTE = :F AND TIPOMOV = '01' "
                                                "AND DOCUMENTO = :D AND CODEMPRESA = :E"),
                                              {{S("P"), codProd},
                                               {S("F"), nota.texto(u"CODFORNEC")},
                                               {S("D"), nota.texto(u"NUMERONF")},
                                               {S("E"), nota.texto(u"CODEMPRESA")}});
    return r.vazio() ? Decimal(0) : r.primeira().decimal(u"PRECOCUSTO");
}

Decimal FQuantidadeEntrada(db::Conexao &conexao, const db::Linha &nota, const QString &codProd)
{
    const QString oc = nota.texto(u"NUMEROOC").trimmed();
    db::Resultado r;
    if (!oc.isEmpty() &&
        shell::FValorParametro(conexao, "PARAFAT", "CUSTOPELAOC").trimmed() == QLatin1String("S"))
        r = conexao.consultar(
            S("SELECT FIRST 1 QUANTIDADE FROM OCITENS WHERE CODEMPRESA = :E AND CODITEM = :P AND "
              "NUMEROOC = :O"),
            {{S("E"), nota.texto(u"CODEMPRESA")}, {S("P"), codProd}, {S("O"), oc}});
    else
        r = conexao.consultar(
            S("SELECT FIRST 1 QUANTIDADE FROM NFENTRI WHERE CODEMPRESA = :E AND CODPROD = :P AND "
              "CODFORNEC = :F AND NUMERONF = :N"),
            {{S("E"), nota.texto(u"CODEMPRESA")},
             {S("P"), codProd},
             {S("F"), nota.texto(u"CODFORNEC")},
             {S("N"), nota.texto(u"NUMERONF")}});
    return r.vazio() ? Decimal(0) : r.primeira().decimal(u"QUANTIDADE");
}

namespace {

db::Resultado itensDaNota(db::Conexao &conexao, const db::Linha &nota, const QString &colunas,
                          const QString &ordem = {})
{
    return conexao.consultar(S("SELECT ") + colunas +
                                 S(" FROM NFENTRI NF JOIN PRODUTO PD ON NF.CODPROD = PD.CODPROD WHERE "
                                   "NF.CODEMPRESA = :E AND NF.NUMERONF = :N AND NF.CODFORNEC = :F ") +
                                 ordem,
                             {{S("E"), nota.texto(u"CODEMPRESA")},
                              {S("N"), nota.texto(u"NUMERONF")},
                              {S("F"), nota.texto(u"CODFORNEC")}});
}

} // namespace

void PRelAnalitico(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                   const CabecalhoListagem &c, const db::Resultado &notas,
                   const std::function<void()> &avanca)
{
    const QString mv = mascara(decimais(conexao, "DECIMAISVLRENT"));
    const QString mq = mascara(decimais(conexao, "DECIMAISQTDEENT"));
    limpaCabecalho(pf);
    impressao::PCabecalhoLista(pf, 154, S(" Relatório de Notas Fiscais de Entrada (* Analítico *)"), c.filial,
                               c.sistema, S("N.F.     OC.     Dt. Ent.    Fornecedor,000"));
    pf.HeaderData.ColHeader2 = S("Produto                                                      Grade         "
                                 "                  Preco Venda "
                                 " Preco Unit   Quatidade   Aliq. IPI    Total Item,000");
    periodos(pf, f, "Data de Emissao ", "Data de Entrada ");
    QString ordem;
    switch (f.ordem) {
    case OrdemListagemNotas::Quantidade:
        ordem = S("ORDER BY 5, 2");
        break;
    case OrdemListagemNotas::PrecoUnitario:
        ordem = S("ORDER BY 6, 2");
        break;
    case OrdemListagemNotas::TotalItem:
        ordem = S("ORDER BY 13, 2");
        break;
    case OrdemListagemNotas::PrecoVenda:
        ordem = S("ORDER BY 14, 2");
        break;
    default:
        ordem = S("ORDER BY NF.SEQUENCIADIGITACAO, NF.CODPROD, NF.CODGRADE");
        break;
    }
    Decimal gQtd, gItens, gSt, gIpi, gEnc, gEncNt, gFrete, gDesc;
    for (const db::Linha &nota : notas) {
        if (avanca)
            avanca();
        pf.PEscreve(nota.texto(u"NUMERONF"), 0, false);
        pf.PEscreve(nota.texto(u"NUMEROOC"), 9, false);
        pf.PEscreve(dataTexto(nota.data(u"DT_ENTRADA")), 17, false);
        pf.PEscreve(nota.texto(u"CODFORNEC"), 29, false);
        pf.PEscreve(S(" - ") + nomeFornecedor(conexao, nota.texto(u"CODFORNEC")), 35, true);
        const db::Resultado itens = itensDaNota(
            conexao, nota,
            S("NF.CODEMPRESA, NF.NUMERONF, NF.CODFORNEC, NF.CODPROD, NF.QUANTIDADE, NF.PRECONF, NF.ALIQIPI, "
              "NF.CODGRADE, PD.CODPROD AS CODPRODPD, PD.DESCRICAO, PD.REFERENCIA, PD.REFFABRICANTE, "
              "NF.QUANTIDADE * (NF.PRECONF) AS VLRTOTAL, PD.PRECO AS VENDIDO, NF.DESCVLR, NF.DESCPERC, "
              "PD.GRADE, "
              "PD.CODPRODBAIXA"),
            ordem);
        Decimal qtd, liquido;
        for (const db::Linha &i : itens) {
            pf.PEscreve(i.texto(u"CODPROD"), 0, false);
            const QString descricao = i.texto(u"DESCRICAO").trimmed();
            if (!f.refProduto && !f.refFabricante) {
                pf.PEscreve(descricao, 7, false);
            } else {
                pf.PEscreve(i.texto(f.refProduto ? u"REFERENCIA" : u"REFFABRICANTE").trimmed(), 7, false);
                pf.PEscreve(descricao.left(30), 27, false);
            }
            pf.PEscreve(FTextoGrade(conexao, i.texto(u"GRADE"), i.texto(u"CODGRADE")), 60, false);
            pf.PEscreve(num(mv, i.decimal(u"VENDIDO")), 92, false);
            pf.PEscreve(num(mv, i.decimal(u"PRECONF")), 104, false);
            pf.PEscreve(num(mq, i.decimal(u"QUANTIDADE")), 116, false);
            pf.PEscreve(num(mv, i.decimal(u"ALIQIPI")), 125, false);
            const Decimal total =
                i.decimal(u"VLRTOTAL") -
                (i.decimal(u"DESCPERC") * Decimal::doTexto(u"0.01") * i.decimal(u"PRECONF") +
                 i.decimal(u"DESCVLR")) *
                    i.decimal(u"QUANTIDADE");
            pf.PEscreve(num(mv, total), 142, true);
            qtd += i.decimal(u"QUANTIDADE");
            liquido += total;
        }
        pf.PEscreve(QString(54, QLatin1Char('-')), 100, true);
        pf.PEscreve(S("TOTAL ITENS.:"), 100, false);
        pf.PEscreve(num(mq, qtd), 116, false);
        pf.PEscreve(num(mv, liquido), 142, true);
        const Decimal desconto =
            nota.decimal(u"DESCPERC") * Decimal::doTexto(u"0.01") * liquido + nota.decimal(u"DESCVLRNF");
        const Decimal st = nota.decimal(u"ICMSUBSTIT"), enc = nota.decimal(u"ENCARGOS"),
                      encNt = nota.decimal(u"ENCNAOTRIBUT"), ipi = nota.decimal(u"TOTALIPI"),
                      frete = nota.decimal(u"FRETENF");
        bool algum = false;
        for (const auto &[rotulo, valor] :
             std::initializer_list<std::pair<const char *, Decimal>>{{"TOTAL ICMS SUBST.:", st},
                                                                     {"TOTAL ENCARGOS.:", enc},
                                                                     {"TOTAL ENCARGOS N. TRIB.:", encNt},
                                                                     {"TOTAL IPI.:", ipi},
                                                                     {"TOTAL FRETE.:", frete},
                                                                     {"TOTAL DESCONTO.:", desconto}}) {
            if (valor > Decimal(0)) {
                algum = true;
                pf.PEscreve(S(rotulo), 100, false);
                pf.PEscreve(num(mv, valor), 142, true);
            }
        }
        if (algum) {
            pf.PEscreve(QString(12, QLatin1Char('-')), 142, true);
            pf.PEscreve(S("TOTAL NF.:"), 100, false);
            pf.PEscreve(num(mv, liquido + st + enc + encNt + ipi + frete - desconto), 142, true);
        }
        pf.PEscreve(QString(), 0, true);
        gQtd += qtd;
        gItens += liquido;
        gSt += st;
        gIpi += ipi;
        gEnc += enc;
        gEncNt += encNt;
        gFrete += frete;
        gDesc += desconto;
    }
    pf.PEscreve(regra(pf), 0, true);
    pf.PEscreve(S("TOTAL GERAL.:"), 0, false);
    pf.PEscreve(num(mq, gQtd), 116, false);
    pf.PEscreve(num(mv, gItens + gSt + gIpi + gEnc + gEncNt + gFrete - gDesc), 142, true);
}

namespace {

QString valor2(const db::Linha &l, std::u16string_view coluna)
{
    return num("###,##0.00", l.decimal(coluna));
}

QString situacaoFrete(const QString &s)
{
    const QString t = s.trimmed();
    if (t == QLatin1String("1"))
        return S("Tributado");
    if (t == QLatin1String("2"))
        return S("Isento");
    if (t == QLatin1String("3"))
        return S("Outros");
    return {};
}

void prazoEspelho(impressao::TPrintFast &pf, db::Conexao &conexao, const db::Linha &nota)
{
    const QString prazo = nota.texto(u"CODPRAZO").trimmed();
    if (!prazo.isEmpty())
        pf.PEscreve(S("Prazo.....: ") + nota.texto(u"CODPRAZO") + S(" ") +
                        umTexto(conexao, "SELECT DESCRICAO AS T FROM CONDPAG WHERE CODPRAZO = :P",
                                nota.texto(u"CODPRAZO")),
                    0, true);
    const bool pelaEntrada =
        shell::FValorParametro(conexao, "PARANF", "GERARPAGARDTENTRADA").trimmed() == QLatin1String("S");
    const QDate base = nota.data(pelaEntrada ? u"DT_ENTRADA" : u"DT_EMISSAO");
    QStringList dias;
    for (int n = 1; n <= 12; ++n) {
        const QString coluna = S("VENCPARC%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!nota.temColuna(coluna) || nota.nulo(coluna))
            continue;
        const QDate v = nota.data(coluna);
        if (v.isValid() && base.isValid())
            dias << QString::number(base.daysTo(v));
    }
    if (!dias.isEmpty())
        pf.PEscreve(S("Prazo.....: Parcelas Manuais: ") + dias.join(QLatin1Char('/')) + S(" dias."), 0, true);
}

} // namespace

void PRelEspelhoNF(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                   const CabecalhoListagem &c, const db::Resultado &notas,
                   const std::function<void()> &avanca)
{
    limpaCabecalho(pf);
    impressao::PCabecalhoLista(pf, 159, S("Relatório de NF de Entrada (Espelho da Nota Fiscal de Entrada)"),
                               c.filial, c.sistema);
    periodos(pf, f, "Data de Emissao ", "Data de Entrada ");
    const bool grade =
        shell::FValorParametro(conexao, "PARAFAT", "CONTROLEGRADE").trimmed() == QLatin1String("S");
    const auto E = [](int n) { return shell::FEspacos(n); };
    for (const db::Linha &nota : notas) {
        if (avanca)
            avanca();
        const QString transp = nota.texto(u"CODTRANSPT").trimmed();
        const QString nomeTransp = umTexto(conexao, "SELECT NOME AS T FROM TRANSPT WHERE CODTRANSPT = :P",
                                           nota.texto(u"CODTRANSPT"));
        const QString operacao =
            umTexto(conexao, "SELECT DESCRICAO AS T FROM CDOPERC WHERE CODOPER = :P", nota.texto(u"CODOPER"));
        pf.PEscreve(S("Operaçao..: ") + nota.texto(u"CODOPER") + S(" ") + operacao + S(" ") +
                        nota.texto(u"NOP") + E(26) + S(" Nota Fiscal: ") + nota.texto(u"NUMERONF"),
                    0, true);
        pf.PEscreve(S("Fornecedor: ") + nota.texto(u"CODFORNEC") + S(" ") +
                        nomeFornecedor(conexao, nota.texto(u"CODFORNEC")),
                    0, false);
        pf.PEscreve(S("Filial: ") + nota.texto(u"CODEMPRESA") + S(" ") +
                        umTexto(conexao, "SELECT NOMEEMPRESA AS T FROM FILIAIS WHERE CODEMPRESA = :P",
                                nota.texto(u"CODEMPRESA")),
                    72, true);
        prazoEspelho(pf, conexao, nota);
        pf.PEscreve(S("Dt.Emissao: ") + dataTexto(nota.data(u"DT_EMISSAO")) + E(20) + S(" Data Entrada: ") +
                        dataTexto(nota.data(u"DT_ENTRADA")) + E(9) + S("Total NF.:") +
                        valor2(nota, u"TOTALNF"),
                    0, true);
        pf.PEscreve(S("Total IPI.: ") + valor2(nota, u"TOTALIPI") + E(23) + S(" Base Icms: ") +
                        valor2(nota, u"BASEICM") + E(6) + S(" Total Icms: ") + valor2(nota, u"TOTALICM"),
                    0, true);
        pf.PEscreve(S("Frete.....: ") + valor2(nota, u"FRETENF") + E(26) + S("Valor Subst. Tributária : ") +
                        valor2(nota, u"ICMSUBSTIT"),
                    0, true);
        if (!transp.isEmpty()) {
            pf.PEscreve(S("Transp....: ") + nota.texto(u"CODTRANSPT") + E(1) + nomeTransp.left(35) + E(10) +
                            S("Placa Veiculo..: ") + nota.texto(u"PLACAVEICULO"),
                        0, true);
            pf.PEscreve(S("Nº. Conhec: ") + nota.texto(u"NUMEROCONHEC") + E(7) + S("Espécie..: ") +
                            nota.texto(u"ESPECIECONHEC") + E(9) + S("CIF/FOB.: ") + nota.texto(u"CIFFOB") +
                            E(3) + S("Série Conhec: ") + nota.texto(u"SERIEFRETECONHEC") + E(3) +
                            S("Vencimento..: ") + dataTexto(nota.data(u"VENCFRETE")),
                        0, true);
            pf.PEscreve(S("Vlr Frete.: ") + valor2(nota, u"FRETECONHEC") + E(5) + S("CFOP..: ") +
                            nota.texto(u"NOPFRETECONHEC") + E(14) + S("Total Nf. Conhec.: ") +
                            valor2(nota, u"TOTALNFCONHEC"),
                        0, true);
            pf.PEscreve(S("Base Icms.: ") + valor2(nota, u"BASEICMCONHEC") + E(5) + S("Aliq. Icms.: ") +
                            valor2(nota, u"ALIQICMCONHEC") + E(12) + S("Vlr Icms: ") +
                            valor2(nota, u"ICMCONHEC"),
                        0, true);
            pf.PEscreve(S("Sit. Tribut: ") + situacaoFrete(nota.texto(u"SITFRETECONHEC")) + E(20) +
                            S("Data Emissão: ") + dataTexto(nota.data(u"DT_CONHECFRETE")),
                        0, true);
        }
        if (!nota.texto(u"OBSLIVROFISCAL").trimmed().isEmpty())
            pf.PEscreve(S("Observacao: ") + nota.texto(u"OBSLIVROFISCAL"), 0, true);

        const db::Resultado itens = itensDaNota(
            conexao, nota,
            S("NF.*, PD.DESCRICAO, PD.REFERENCIA, PD.REFFABRICANTE, NF.QUANTIDADE * NF.PRECONF AS VLRTOTAL, "
              "PD.CODPRODBAIXA, PD.PRECO AS VENDIDO, PD.GRADE, PD.CODFABRIC, PD.PR_ULT_ENT2"),
            S("ORDER BY NF.SEQUENCIADIGITACAO, NF.CODPROD, NF.CODGRADE"));
        pf.PEscreve(regra(pf), 0, true);
        if (itens.vazio())
            continue;
        pf.PEscreve(
            grade
                ? S("PRODUTO DESCRICAO                           Grade         FABRICANTE      QUANTIDADE   "
                    "VLR.UNIT.LIQ       TOTAL    IPI ICMS B.  ICMS PENULTIMO $       CUSTO")
                : S("PRODUTO DESCRICAO                                         FABRICANTE      QUANTIDADE   "
                    "VLR.UNIT.LIQ       TOTAL    IPI ICMS B.  ICMS PENULTIMO $       CUSTO"),
            3, true);
        pf.PEscreve(regra(pf), 0, true);
        Decimal qtd, total, custos;
        for (const db::Linha &i : itens) {
            const QString baixa = i.texto(u"CODPRODBAIXA").trimmed();
            const QString prodCusto = baixa.isEmpty() ? i.texto(u"CODPROD") : baixa;
            const QString gradeCusto = baixa.isEmpty() ? i.texto(u"CODGRADE") : S("0000");
            const Decimal liquido = i.decimal(u"PRECONF") - i.decimal(u"DESCVLR");
            const Decimal totalItem = liquido * i.decimal(u"QUANTIDADE");
            pf.PEscreve(i.texto(u"CODPROD"), 3, false);
            const QString descricao = i.texto(u"DESCRICAO").trimmed();
            if (grade)
                pf.PEscreve(descricao.left(27), 11, false);
            else
                pf.PEscreve(descricao, 10, false);
            pf.PEscreve(FTextoGrade(conexao, i.texto(u"GRADE"), i.texto(u"CODGRADE")), 47, false);
            pf.PEscreve(umTexto(conexao, "SELECT DESCRICAO AS T FROM CADFABR WHERE CODFABRIC = :P",
                                i.texto(u"CODFABRIC"))
                            .left(15),
                        61, false);
            pf.PEscreve(num("###,##0.00", i.decimal(u"QUANTIDADE")), 77, false);
            pf.PEscreve(num("####,##0.00", liquido), 91, false);
            pf.PEscreve(num("#####,##0.00", totalItem), 101, false);
            pf.PEscreve(num("###0.00", i.decimal(u"ALIQIPI")), 112, false);
            pf.PEscreve(num("###0.00", i.decimal(u"ALIQICM")), 118, false);
            pf.PEscreve(num("##0.00", i.decimal(u"BASEICM")), 126, false);
            pf.PEscreve(num("##,##0.00", FCustoAnterior(conexao, nota.texto(u"CODEMPRESA"), prodCusto,
                                                        nota.inteiro(u"NUMORD"))),
                        134, false);
            const db::Resultado mv = conexao.consultar(
                S("SELECT FIRST 1 PRECOCUSTO FROM MVGERAL WHERE CODEMPRESA = :E AND CODPROD = :P AND "
                  "CODGRADE = :G "
                  "AND DT_MOVIMENTO = :D AND TIPOAGENTE = 'F' AND CODIGOAGENTE = :F AND TIPOMOV = '01' AND "
                  "DOCUMENTO = :N"),
                {{S("E"), nota.texto(u"CODEMPRESA")},
                 {S("P"), prodCusto},
                 {S("G"), gradeCusto},
                 {S("D"), nota.data(u"DT_ENTRADA")},
                 {S("F"), nota.texto(u"CODFORNEC")},
                 {S("N"), nota.texto(u"NUMERONF")}});
            const QString custo =
                num("####,##0.00", mv.vazio() ? Decimal(0) : mv.primeira().decimal(u"PRECOCUSTO"));
            pf.PEscreve(custo, 145, true);
            qtd += i.decimal(u"QUANTIDADE");
            total += totalItem;
            custos += shell::FTextoParaValor(custo.trimmed());
        }
        if (qtd > Decimal(0)) {
            pf.PEscreve(regra(pf), 0, true);
            pf.PEscreve(S("TOTAIS ................... "), 0, false);
            pf.PEscreve(num("###,###,##0.00", qtd), 73, false);
            pf.PEscreve(num("######,###,##0.00", total), 97, false);
            pf.PEscreve(num("#######,###,##0.00", custos), 140, true);
        }
        pf.PEscreve(regra(pf), 0, true);
    }
}

void PRelRemarcacaoPrecos(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                          const CabecalhoListagem &c, const db::Resultado &notas,
                          const std::function<void()> &avanca)
{
    limpaCabecalho(pf);
    impressao::PCabecalhoLista(pf, 154, S(" Relatório de Produtos Por Nota Fiscal"),
                               S("Empresa..: ") + c.codEmpresa + S("  ") + c.filial, c.sistema, S(",000"));
    pf.HeaderData.Title2 = S("    Remarcação de Precos");
    QString ordem;
    switch (f.ordem) {
    case OrdemListagemNotas::Quantidade:
        ordem = S(" ORDER BY NFENTRI.QUANTIDADE DESC");
        break;
    case OrdemListagemNotas::PrecoUnitario:
    case OrdemListagemNotas::TotalItem:
        ordem = S(" ORDER BY NFENTRI.PRECONF DESC");
        break;
    case OrdemListagemNotas::PrecoVenda:
        ordem = S(" ORDER BY PRODUTO.PRECO DESC");
        break;
    default:
        ordem = S(" ORDER BY PRODUTO.CODPROD");
        break;
    }
    for (const db::Linha &nota : notas) {
        if (avanca)
            avanca();
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(S("Forcecedor: "), 0, false);
        pf.PEscreve(nota.texto(u"CODFORNEC"), 13, false);
        pf.PEscreve(nomeFornecedor(conexao, nota.texto(u"CODFORNEC")), 21, false);
        pf.PEscreve(S("N.F..: "), 75, false);
        pf.PEscreve(nota.texto(u"NUMERONF"), 82, true);
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(
            S("Cod.    Descricao                               Qtde   Und   Emb.         Prc. Custo     "
              "Margem    Prc. Sugerido  Prc. Anterior   Novo Preco    Custo Ant."),
            0, true);
        pf.PEscreve(QString(154, QLatin1Char('=')), 0, true);
        const db::Resultado itens = conexao.consultar(
            S("SELECT PRODUTO.CODPROD, PRODUTO.DESCRICAO, NFENTRI.UNIDADEENT, PRODUTO.EMBALAGEM, "
              "PRODUTO.LUCRO, "
              "PRODUTO.PRECO, NFENTRI.QUANTIDADE, NFENTRI.PRECONF FROM NFENTRC JOIN NFENTRI ON "
              "NFENTRI.CODEMPRESA = "
              "NFENTRC.CODEMPRESA AND NFENTRI.NUMERONF = NFENTRC.NUMERONF AND NFENTRI.CODFORNEC = "
              "NFENTRC.CODFORNEC "
              "JOIN PRODUTO ON PRODUTO.CODPROD = NFENTRI.CODPROD LEFT JOIN OCITENS ON OCITENS.NUMEROOC = "
              "NFENTRC.NUMEROOC AND OCITENS.CODEMPRESA = NFENTRC.CODEMPRESA AND OCITENS.CODITEM = "
              "NFENTRI.CODPROD "
              "WHERE NFENTRC.CODFORNEC = :PCODFORNEC AND NFENTRC.NUMERONF = :PNUMERONF AND "
              "NFENTRC.CODEMPRESA = "
              ":PCODEMPRESA GROUP BY PRODUTO.CODPROD, PRODUTO.DESCRICAO, NFENTRI.UNIDADEENT, "
              "PRODUTO.EMBALAGEM, "
              "PRODUTO.LUCRO, PRODUTO.PRECO, NFENTRI.QUANTIDADE, NFENTRI.PRECONF") +
                ordem,
            {{S("PCODFORNEC"), nota.texto(u"CODFORNEC")},
             {S("PNUMERONF"), nota.texto(u"NUMERONF")},
             {S("PCODEMPRESA"), nota.texto(u"CODEMPRESA")}});
        for (const db::Linha &i : itens) {
            const QString prod = i.texto(u"CODPROD");
            const Decimal custo = FCustoEntrada(conexao, nota, prod);
            const Decimal lucro = i.decimal(u"LUCRO");
            pf.PEscreve(prod, 0, false);
            pf.PEscreve(i.texto(u"DESCRICAO").trimmed().left(30), 8, false);
            pf.PEscreve(num("###,##0.00", FQuantidadeEntrada(conexao, nota, prod)), 42, false);
            pf.PEscreve(i.texto(u"UNIDADEENT"), 55, false);
            pf.PEscreve(i.texto(u"EMBALAGEM"), 59, false);
            pf.PEscreve(num("###,##0.00", custo), 74, false);
            pf.PEscreve(num("###,##0.00", lucro), 84, false);
            pf.PEscreve(S("%"), 89, false);
            pf.PEscreve(num("###,##0.00", custo + custo * lucro / Decimal(100)), 97, false);
            pf.PEscreve(num("###,##0.00", i.decimal(u"PRECO")), 112, false);
            pf.PEscreve(shell::FEspacos(11), 126, false);
            pf.PEscreve(num("###,##0.00", FCustoAnterior(conexao, nota.texto(u"CODEMPRESA"), prod,
                                                         nota.inteiro(u"NUMORD"))),
                        138, true);
            pf.PEscreve(QString(154, QLatin1Char('-')), 0, true);
        }
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QString(), 0, true);
    }
}

} // namespace compras
