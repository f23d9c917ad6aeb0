#include "fiscal/sintegra/Registros.h"

#include "shell/texto/Funcoes.h"

namespace sintegra {

namespace {

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

QString inscricaoOuIsento(const QString &inscricao)
{
    return inscricao.trimmed().isEmpty() ? QStringLiteral("ISENTO") : inscricao;
}

QString chave51(const Registro51 &l, bool comAliquota)
{
    QString c = juntaChave({l.dataemissao, l.numnf, l.serienf, l.cfop, l.cgc});
    if (comAliquota) {
        c += l.AliquotaIPI.normalizado().texto();
    }
    return c;
}

QString aaaammdd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

QString descricaoLimpa(QString s)
{
    for (QChar c : {QLatin1Char(','), QLatin1Char('`'), QLatin1Char('"')}) {
        s.replace(c, QLatin1Char(' '));
    }
    return s;
}

} // namespace

int FVersaoLayout(const QDate &dataFinal)
{
    if (dataFinal <= QDate(2002, 12, 31)) {
        return 1;
    }
    return dataFinal <= QDate(2003, 12, 31) ? 2 : 3;
}

QDate FUltimoDiaMesData(const QDate &data)
{
    return QDate(data.year(), data.month(), 1).addMonths(1).addDays(-1);
}

TDMSintegra::TDMSintegra()
    : Tipo50([](const Registro50 &l) {
          return juntaChave({l.DataEmissao, l.numnf, l.SerieNf, l.cfop, l.aliqicms, l.CGC});
      }),
      Tipo51([](const Registro51 &l) { return chave51(l, false); }), Tipo53([](const Registro53 &l) {
          return juntaChave({l.DataEmissao, l.numnf, l.SerieNf, l.cfop, l.CGC});
      }),
      Tipo54([](const Registro54 &l) {
          return juntaChave({l.serienf, l.numnf, l.cgc, l.Item, l.codprod});
      }),
      Tipo55([](const Registro55 &l) { return aaaammdd(l.DT_PAGAMENTO); }), Tipo60M([](const Registro60M &l) {
          return juntaChave({l.DataEmissao, l.NumSerie});
      }),
      Tipo60A([](const Registro60A &l) {
          return juntaChave({l.DataEmissao, l.NumSerie, l.AliqICMS});
      }),
      Tipo60D([](const Registro60D &l) {
          return juntaChave({l.DataEmissao, l.NumSerie, l.CodProd});
      }),
      Tipo60I([](const Registro60I &l) {
          return juntaChave({l.DataEmissao, l.NumSerie, l.Cupom, l.Item, l.CodProd});
      }),
      Tipo60R([](const Registro60R &l) { return l.CodProd; }), Tipo61([](const Registro61 &l) {
          return juntaChave({l.DataEmissao, l.modelonf, l.SerieNf, l.SubSerie});
      }),
      Tipo61R([](const Registro61R &l) {
          return juntaChave({l.MesAno, l.CodProd, l.AliquotaICMS});
      }),
      Tipo70([](const Registro70 &l) {
          return juntaChave({l.DataEmissao, l.Numero});
      }),
      Tipo74([](const Registro74 &l) {
          return juntaChave({l.DataInventario, l.CodProd});
      }),
      Tipo75([](const Registro75 &l) { return l.CodProd; }), Tipo88SP02([](const Registro88SP02 &l) {
          return juntaChave({l.DataEstoque, l.CodProd});
      }),
      Tipo88SP03([](const Registro88SP03 &l) {
          return juntaChave({l.DataEntrada, l.NumeroNF, l.SerieNF, l.CFOP, l.Aliquota, l.CNPJ,
                             l.AliqInterna.normalizado().texto()});
      }),
      Tipo88SP04([](const Registro88SP04 &l) {
          return juntaChave({l.DataEmissao, l.Numero});
      }),
      Tipo88SP05([](const Registro88SP05 &l) {
          return juntaChave({l.DataEntrada, l.NumeroNF, l.SerieNF, l.CNPJ});
      }),
      Tipo88CGam([](const Registro88CGam &l) {
          return juntaChave({l.CNPJ, l.Modelo, l.Serie, l.Numero, l.CodProd});
      }),
      Tipo88DGam([](const Registro88DGam &l) {
          return juntaChave({l.CNPJ, l.Modelo, l.Serie, l.Numero, l.CFOP});
      }),
      Tipo88EGam([](const Registro88EGam &l) { return l.CodProd; }), Tipo88QGam([](const Registro88QGam &l) {
          return juntaChave({l.DataEstoque, l.CodProd});
      }),
      Tipo88EAN([](const Registro88EAN &l) { return l.CodigoProd; }),
      Tipo88SME([](const Registro88SemMovimento &l) { return l.CNPJ; }),
      Tipo88SMS([](const Registro88SemMovimento &l) { return l.CNPJ; }),
      Tipo88DV([](const Registro88DV &l) { return l.NumNf; })
{
}

void TDMSintegra::PPreparaTabelas()
{
    Tipo50.esvazia();
    Tipo51.esvazia();
    Tipo53.esvazia();
    Tipo54.esvazia();
    Tipo55.esvazia();
    Tipo60M.esvazia();
    Tipo60A.esvazia();
    Tipo60D.esvazia();
    Tipo60R.esvazia();
    Tipo60I.esvazia();
    Tipo61.esvazia();
    Tipo61R.esvazia();
    Tipo70.esvazia();
    Tipo74.esvazia();
    Tipo75.esvazia();
    Tipo88SP02.esvazia();
    Tipo88SP03.esvazia();
    Tipo88SP04.esvazia();
    Tipo88SP05.esvazia();
    Tipo88CGam.esvazia();
    Tipo88DGam.esvazia();
    Tipo88EGam.esvazia();
    Tipo88QGam.esvazia();
    Tipo88stes.esvazia();
    Tipo88stitnf.esvazia();
    Tipo88EAN.esvazia();
    Tipo88SME.esvazia();
    Tipo88SMS.esvazia();
    Tipo88DV.esvazia();
    const bool comAliquota = !IgnorarSerieA;
    Tipo51.defineIndice([comAliquota](const Registro51 &l) { return chave51(l, comAliquota); });
    m_mensagens.clear();
    m_mensagensVistas.clear();
}

void TDMSintegra::PAdicionaErro(const QString &texto)
{
    if (!MostrarMensagens || m_mensagensVistas.contains(texto)) {
        return;
    }
    m_mensagensVistas.insert(texto);
    m_mensagens.append(texto);
}

void TDMSintegra::PAdicionaTipo50(const Registro50 &c)
{
    const QString chave = juntaChave({c.DataEmissao, c.numnf, c.SerieNf, c.cfop, c.aliqicms, c.CGC});
    Registro50 *l = Tipo50.procura(chave);
    if (!l) {
        Registro50 novo;
        novo.DataEmissao = c.DataEmissao;
        novo.numnf = c.numnf;
        novo.SerieNf = c.SerieNf;
        novo.cfop = c.cfop;
        novo.aliqicms = c.aliqicms;
        novo.CGC = c.CGC;
        novo.CodEmiDest = c.CodEmiDest;
        novo.NomeEmiDest = c.NomeEmiDest;
        novo.Dt_Entrada = c.Dt_Entrada;
        novo.Dt_EmissaoOriginal = c.Dt_EmissaoOriginal;
        l = &Tipo50.acrescentaComChave(chave, std::move(novo));
    }
    l->Inscricao = inscricaoOuIsento(c.Inscricao);
    l->uf = c.uf;
    l->modelonf = c.modelonf;
    l->emitente = c.emitente;
    l->situacao = c.situacao;
    l->Especie = c.Especie;
    l->ObsLivroFiscal = c.ObsLivroFiscal;
    l->vlrtotal += r2(c.vlrtotal);
    l->basecalc += r2(c.basecalc);
    l->vlricms += r2(c.vlricms);
    l->isenta += r2(c.isenta);
    l->outras += r2(c.outras);
    l->VlrSubstTribut += r2(c.VlrSubstTribut);
}

void TDMSintegra::PAdicionaTipo51(const Registro51 &c)
{
    const bool comAliquota = !IgnorarSerieA;
    const QString chave = chave51(c, comAliquota);
    Registro51 *l = Tipo51.procura(chave);
    const bool novo = l == nullptr;
    if (novo) {
        Registro51 linha;
        linha.dataemissao = c.dataemissao;
        linha.numnf = c.numnf;
        linha.serienf = c.serienf;
        linha.cfop = c.cfop;
        linha.cgc = c.cgc;
        linha.Dt_Entrada = c.Dt_Entrada;
        linha.AliquotaIPI = r2(c.AliquotaIPI);
        l = &Tipo51.acrescentaComChave(chave, std::move(linha));
    }
    l->Inscricao = inscricaoOuIsento(c.Inscricao);
    l->uf = c.uf;
    l->situacao = c.situacao;
    l->CodEmiDest = c.CodEmiDest;
    l->GeraLivroIpi = GeraLivroIpiAtual;
    l->Especie = c.Especie;
    l->brancos = shell::FEspacos(20);
    if (!comAliquota) {
        l->AliquotaIPI = r2(c.AliquotaIPI);
    }
    l->vlrtotal += r2(c.vlrtotal);
    l->BaseIPI += r2(c.BaseIPI);
    l->valoripi += r2(c.valoripi);
    l->isenta += r2(c.isenta);
    l->outras += r2(c.outras);
}

void TDMSintegra::PAdicionaTipo53(const Registro53 &c)
{
    const QString chave = juntaChave({c.DataEmissao, c.numnf, c.SerieNf, c.cfop, c.CGC, c.CodAntecipacao});
    Registro53 *l = Tipo53.procura(chave);
    if (!l) {
        Registro53 novo;
        novo.DataEmissao = c.DataEmissao;
        novo.numnf = c.numnf;
        novo.SerieNf = c.SerieNf;
        novo.cfop = c.cfop;
        novo.CGC = c.CGC;
        novo.CodAntecipacao = c.CodAntecipacao;
        novo.Brancos = shell::FEspacos(29);
        l = &Tipo53.acrescentaComChave(chave, std::move(novo));
    }
    l->Inscricao = inscricaoOuIsento(c.Inscricao);
    l->uf = c.uf;
    l->modelonf = c.modelonf;
    l->emitente = c.emitente;
    l->situacao = c.situacao;
    l->basecalc += r2(c.basecalc);
    l->vlricms += r2(c.vlricms);
    l->Despesas += r2(c.Despesas);
}

void TDMSintegra::PAdicionaTipo61(const QString &dataEmissao, const QString &modeloNf, const QString &serieNf,
                                  const QString &subSerie, const QString &numNf, const Decimal &vlrTotal,
                                  const Decimal &baseCalc, const Decimal &vlrIcms, const Decimal &isenta,
                                  const Decimal &outras)
{
    const int numero = shell::textoParaInteiro(numNf.trimmed());
    const QString chave = juntaChave({dataEmissao, modeloNf, serieNf, subSerie});
    Registro61 *l = Tipo61.procura(chave);
    if (!l) {
        Registro61 novo;
        novo.DataEmissao = dataEmissao;
        novo.modelonf = modeloNf;
        novo.SerieNf = serieNf;
        novo.SubSerie = subSerie;
        novo.NfInic = QStringLiteral("99999999");
        novo.NfFim = QStringLiteral("0");
        novo.aliqicms = QStringLiteral("0000");
        l = &Tipo61.acrescentaComChave(chave, std::move(novo));
    }
    if (numero < shell::textoParaInteiro(l->NfInic.trimmed())) {
        l->NfInic = numNf;
    }
    if (numero > shell::textoParaInteiro(l->NfFim.trimmed())) {
        l->NfFim = numNf;
    }
    l->vlrtotal += r2(vlrTotal);
    l->basecalc += r2(baseCalc);
    l->vlricms += r2(vlrIcms);
    l->isenta += r2(isenta);
    l->outras += r2(outras);
}

void TDMSintegra::PAdicionaTipo61R(const QString &mesAno, const QString &codProd, const QString &aliquotaIcms,
                                   const Decimal &quantidade, const Decimal &valorBruto,
                                   const Decimal &baseIcms)
{
    const QString chave = juntaChave({mesAno, codProd, aliquotaIcms});
    Registro61R *l = Tipo61R.procura(chave);
    if (!l) {
        Registro61R novo;
        novo.MesAno = mesAno;
        novo.CodProd = codProd;
        novo.AliquotaICMS = aliquotaIcms;
        l = &Tipo61R.acrescentaComChave(chave, std::move(novo));
    }
    l->ValorBruto += r2(valorBruto);
    l->BaseICMS += r2(baseIcms);
    l->Quantidade += r2(quantidade);
}

void TDMSintegra::PAdicionaTipo88SP03(const Registro88SP03 &c)
{
    const QString aliqInterna = c.AliqInterna.normalizado().texto();
    const QString chave =
        juntaChave({c.DataEntrada, c.NumeroNF, c.SerieNF, c.CFOP, c.Aliquota, c.CNPJ, aliqInterna});
    Registro88SP03 *l = Tipo88SP03.procura(chave);
    if (!l) {
        Registro88SP03 novo;
        novo.DataEntrada = c.DataEntrada;
        novo.NumeroNF = c.NumeroNF;
        novo.SerieNF = c.SerieNF;
        novo.CFOP = c.CFOP;
        novo.Aliquota = c.Aliquota;
        novo.CNPJ = c.CNPJ;
        l = &Tipo88SP03.acrescentaComChave(chave, std::move(novo));
    }
    const QString marca = UFEmpresa != c.UF ? QStringLiteral("2") : QStringLiteral("0");
    l->IE = inscricaoOuIsento(c.IE);
    l->UF = c.UF;
    l->Modelo = c.Modelo;
    l->Emitente = c.Emitente;
    l->Situacao = c.Situacao;
    l->Beneficio = marca;
    l->MicroEmp = marca;
    l->AliqInterna = c.AliqInterna;
    l->DataEmissao = c.DataEntrada;
    l->ValorTotal += r2(c.ValorTotal);
    l->BaseICMS += r2(c.BaseICMS);
    l->ValorICMS += r2(c.ValorICMS);
    l->Isenta += r2(c.Isenta);
    l->Outras += r2(c.Outras);
    if (c.CFOP == QLatin1String("1603")) {
        Registro88SP05 reembolso;
        reembolso.CNPJ = c.CNPJ;
        reembolso.IE = c.IE;
        reembolso.DataEntrada = c.DataEntrada;
        reembolso.UF = c.UF;
        reembolso.Modelo = c.Modelo;
        reembolso.SerieNF = c.SerieNF;
        reembolso.NumeroNF = c.NumeroNF;
        reembolso.CFOP = c.CFOP;
        reembolso.Ressarcimento = QStringLiteral("0");
        reembolso.DataVisto = c.DataEntrada;
        PAdicionaTipo88SP05(reembolso);
    }
}

void TDMSintegra::PAdicionaTipo54(const Registro54 &item, const QString &origem)
{
    Registro54 l = item;
    if (origem != kOrigemProduto && !item.codprod.trimmed().isEmpty()) {
        l.codprod = QLatin1Char('M') + item.codprod;
    }
    l.valortotal = item.valortotal + item.desconto;
    Tipo54.acrescenta(std::move(l));
    PAdicionaTipo75(item.codprod, origem);
}

void TDMSintegra::PAdicionaTipo70(const Registro70 &d)
{
    const QString chave = juntaChave({d.DataEmissao, d.Numero});
    if (!Tipo70.procura(chave)) {
        Tipo70.acrescentaComChave(chave, d);
    }
}

void TDMSintegra::PAdicionaTipo74(const QString &data, const QString &codProd, const QString &origem,
                                  const Decimal &quantidade, const Decimal &valorUnitario)
{
    Registro74 l;
    l.DataInventario = aaaammdd(shell::textoParaData(data));
    l.CodProd = origem != kOrigemProduto ? QLatin1Char('M') + codProd : codProd;
    l.Quantidade = quantidade;
    l.VlrProduto = quantidade * valorUnitario;
    l.CodPosse = QStringLiteral("1");
    l.cgc = QStringLiteral("00000000000000");
    l.inscricao = shell::FEspacos(14);
    l.uf = shell::FEspacos(2);
    l.brancos = shell::FEspacos(45);
    Tipo74.acrescenta(std::move(l));
    PAdicionaTipo75(codProd, origem);
}

void TDMSintegra::PAdicionaTipo75(const QString &codProd, const QString &origem)
{
    if (codProd.trimmed().isEmpty()) {
        return;
    }
    if (!Consulta75) {
        throw std::logic_error("record 75 without its look-up");
    }
    const QDate inicio = shell::textoParaData(DataInicial);
    Registro75 l;
    l.DtInic = aaaammdd(inicio);
    l.DtFim = aaaammdd(FUltimoDiaMesData(inicio));
    if (origem == kOrigemMateriais) {
        const QString chave = QLatin1Char('M') + codProd;
        if (Tipo75.procura(chave)) {
            return;
        }
        const std::optional<MaterialTipo75> m = Consulta75->material(codProd.left(6));
        if (!m) {
            PAdicionaErro(QStringLiteral("Material ") + codProd + QStringLiteral(" Nao Encontrado !!!"));
            return;
        }
        l.CodProd = chave;
        l.CodNCM = QStringLiteral("00000000");
        l.Descricao = descricaoLimpa(m->Descricao);
        l.Unidade = m->UnidadeSaida;
        l.CST = QStringLiteral("000");
        l.AliqIPI = QStringLiteral("0000");
        l.AliqICMS = QStringLiteral("0000");
        l.ReducaoBase = QStringLiteral("00000");
        l.BaseSubst = QStringLiteral("0000000000000");
        Tipo75.acrescentaComChave(chave, std::move(l));
        return;
    }
    if (Tipo75.procura(codProd)) {
        return;
    }
    const std::optional<ProdutoTipo75> p = Consulta75->produto(codProd.left(6));
    if (!p) {
        PAdicionaErro(QStringLiteral("Produto ") + codProd + QStringLiteral(" Não Encontrado !!!"));
        return;
    }
    l.CodProd = codProd;
    l.CodNCM =
        p->CodigoNCM.trimmed().isEmpty() ? QStringLiteral("00000000") : shell::FZeroEsquerda(p->CodigoNCM, 8);
    if (codProd.startsWith(QLatin1Char('P'))) {
        l.Descricao = QStringLiteral("PRODUTO AVULSO");
        l.Unidade = QStringLiteral("UND");
    } else if (codProd.startsWith(QLatin1Char('S'))) {
        l.Descricao = QStringLiteral("SERVICO AVULSO");
        l.Unidade = QStringLiteral("UND");
    } else {
        l.Descricao = descricaoLimpa(p->Descricao);
        l.Unidade = p->UnidadeSaida;
    }
    const QString cst = shell::FZeroEsquerda(p->CodTribut00.trimmed(), 3);
    l.CST = cst.trimmed().isEmpty() ? QStringLiteral("000") : cst;
    l.AliqIPI = shell::FNumeroZerosEsquerda(4, 0, p->AliqIPI * Decimal(100));
    l.AliqICMS = shell::FNumeroZerosEsquerda(4, 0, p->AliqICMSReg00 * Decimal(100));
    const Decimal reducao = (Decimal(100) - p->BaseICMSReg00) * Decimal(100);
    l.ReducaoBase = shell::FNumeroZerosEsquerda(5, 0, reducao.negativo() ? Decimal(0) : reducao);
    l.BaseSubst = p->PercBaseSubsTribSaida > Decimal(0)
                      ? shell::FNumeroZerosEsquerda(13, 0, p->PercBaseSubsTribSaida * p->Preco)
                      : QStringLiteral("0000000000000");
    Tipo75.acrescentaComChave(codProd, std::move(l));
}

void TDMSintegra::PAdicionaTipo88CGam(const Registro88CGam &item)
{
    Registro88CGam l = item;
    l.Brancos.clear();
    Tipo88CGam.acrescenta(std::move(l));
}

void TDMSintegra::PAdicionaTipo88DGam(const Registro88DGam &nota)
{
    const QString chave = juntaChave({nota.CNPJ, nota.Modelo, nota.Serie, nota.Numero, nota.CFOP});
    if (Tipo88DGam.procura(chave)) {
        return;
    }
    Registro88DGam l = nota;
    l.Brancos.clear();
    Tipo88DGam.acrescentaComChave(chave, std::move(l));
}

void TDMSintegra::PAdicionaTipo88EGam(const QString &cnpj, const QString &ie, const QString &codProd,
                                      const QString &codSef)
{
    if (Tipo88EGam.procura(codProd)) {
        return;
    }
    Registro88EGam l;
    l.CNPJ = cnpj;
    l.IE = ie;
    l.CodProd = codProd;
    l.CodSef = codSef.trimmed().isEmpty() ? QStringLiteral("00000") : codSef;
    Tipo88EGam.acrescentaComChave(codProd, std::move(l));
}

void TDMSintegra::PAdicionaTipo88SP04(const Registro88SP04 &d)
{
    Registro88SP04 l = d;
    l.DataEntrada = d.DataEmissao;
    l.MicroEmp = UFEmpresa != UFAtual ? QStringLiteral("2") : QStringLiteral("0");
    Tipo88SP04.acrescenta(std::move(l));
}

void TDMSintegra::PAdicionaTipo88SP05(const Registro88SP05 &e)
{
    const QString chave = juntaChave({e.DataEntrada, e.NumeroNF, e.SerieNF, e.CNPJ});
    if (Tipo88SP05.procura(chave)) {
        return;
    }
    Registro88SP05 l = e;
    l.IE = inscricaoOuIsento(e.IE);
    l.Brancos = shell::FEspacos(58);
    Tipo88SP05.acrescentaComChave(chave, std::move(l));
}

} // namespace sintegra
